#include "core/state/CStateLoading.h"

#include "core/state/CLayerLoading.h"
#include "core/state/CStateMgr.h"
#include "scene/Scene.h"

namespace kavo {
namespace {

constexpr float kLoadingSeconds = 2;

}  // namespace

void CStateLoading::Load() {
    createScene().addChild(CLayerLoading::create())->m_pOwnerState = this;
}

void CStateLoading::MainStep(bool, float dt) {
    if (m_elapsed < kLoadingSeconds) {
        m_elapsed += dt;
    } else if (m_target != StateId::None) {
        g_pStateMgr->request(m_target);
    }
}

}  // namespace kavo
