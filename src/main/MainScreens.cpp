#include "main/MainScreens.h"

#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "scene/Scene.h"

namespace kavo {
namespace {

template <class Screen>
Screen* addScreen(CStateMain& state, const Ref<Screen>& screen) {
    if (screen) screen->m_pOwnerState = &state;
    return state.scene()->addChild(screen);
}

ILayer* openLobby(CStateMain& state) {
    sendRequests({msg::MiningState, msg::SpaState});
    state.frame().showMarker(CLayerMain::kWorldBossMarker, g_pMyInfo->worldBoss.open);
    return addScreen(state, makeInitialized<ILayer>());
}

}  // namespace

ScreenOpener screenOpener(LayerTag tag) {
    switch (tag) {
        case LAYER_LOBBY: return openLobby;
        default: return nullptr;
    }
}

}  // namespace kavo
