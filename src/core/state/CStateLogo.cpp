#include "core/state/CStateLogo.h"

#include "core/platform/ShellValues.h"
#include "core/state/CLayerLogo.h"
#include "core/state/CStateMgr.h"
#include "scene/Scene.h"

namespace kavo {
namespace {

constexpr float kLogoSeconds = 7;

}  // namespace

void CStateLogo::Load() {
    createScene().addChild(CLayerLogo::create())->m_pOwnerState = this;
}

void CStateLogo::MainStep(bool, float dt) {
    m_elapsed += dt;
    if (m_elapsed > kLogoSeconds) g_pStateMgr->request(g_isUSEVERCHECK ? StateId::CheckVersion : StateId::Login);
}

}  // namespace kavo
