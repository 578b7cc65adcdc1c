/*
 * Puts the movie layer into a new scene and starts it only in `PostLoad`, once loading is over.
 */
#include "opening/CStateCG.h"

#include "core/state/CStateMgr.h"
#include "opening/CLayerCG.h"
#include "scene/Scene.h"

namespace kavo {

void CStateCG::NextState() {
    g_pStateMgr->request(StateId::Tutorial);
}

void CStateCG::Load() {
    m_pLayerCG = createScene().addChild(CLayerCG::create());
    m_pLayerCG->m_pOwnerState = this;
}

void CStateCG::PostLoad() {
    if (m_pLayerCG) m_pLayerCG->CanPlayCG();
}

void CStateCG::UnInit() {
    // Otherwise a layer that outlives this state would keep a dangling pointer.
    if (m_pLayerCG) m_pLayerCG->m_pOwnerState = nullptr;
}

}  // namespace kavo
