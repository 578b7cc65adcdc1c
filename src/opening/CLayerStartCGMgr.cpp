/*
 * A strong reference keeps the new story screen alive until `takeLayer` passes it on; after that
 * only the weak one remains, so its new owner decides how long it lives.
 */
#include "opening/CLayerStartCGMgr.h"

#include <utility>

#include "core/CSingleton.h"
#include "opening/CLayerStartCG.h"

namespace kavo {

bool g_bNewUser = false;
bool g_bTutorial = false;

Ref<CLayerStartCG> CLayerStartCGMgr::getLayer() {
    if (!std::exchange(m_bCreated, true)) {
        const Ref<CLayerStartCG> layer = CLayerStartCG::create();
        m_pLayer = layer;
        m_heldUntilTaken = layer;
    }
    return m_pLayer.lock();
}

Ref<CLayerStartCG> CLayerStartCGMgr::takeLayer() {
    Ref<CLayerStartCG> layer = getLayer();
    m_heldUntilTaken.reset();
    return layer;
}

// Assigning a fresh manager also clears `m_bCreated`, so the next `getLayer` makes a new screen.
void forgetOpening() {
    g_bNewUser = false;
    g_bTutorial = false;
    *CSingleton<CLayerStartCGMgr>::getMe() = {};
}

}  // namespace kavo
