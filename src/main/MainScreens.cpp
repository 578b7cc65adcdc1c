/*
 * Maps each main screen's tag to a function that builds the screen, hands it the state as its
 * owner and adds it to the scene. `ChangeLayer` calls that function and keeps the result in the
 * tag's slot.
 */
#include "main/MainScreens.h"

#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "equipment/talents/TalentPoints.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "main/NewMail.h"
#include "main/lobby/CLayerLobby2.h"
#include "roster/team/CLayerSouls.h"
#include "scene/Scene.h"
#include "shop/CLayerShop.h"
#include "social/LayerSheJiao.h"
#include "world/map/CLayerMap.h"

namespace kavo {
namespace {

template <class Screen>
Screen* addScreen(CStateMain& state, const Ref<Screen>& screen) {
    // A null screen is passed on, and `openSouls` relies on getting null back for it.
    if (screen) screen->m_pOwnerState = &state;
    return state.scene()->addChild(screen);
}

ILayer* openLobby(CStateMain& state) {
    sendRequests({msg::MiningState, msg::SpaState});
    state.frame().showMarker(CLayerMain::kWorldBossMarker, g_pMyInfo->worldBoss.open);
    CLayerLobby2* lobby = addScreen(state, CLayerLobby2::create());
    // Mail may have come while no lobby existed, so the badge starts from the kept flag.
    lobby->showMailBadge(IsHadNewMail);
    // The talents may have arrived before there was a lobby to tell.
    lobby->setTianfuNewByTag(unspentTalentPoints(*g_pMyInfo));
    return lobby;
}

ILayer* openShop(CStateMain& state) {
    ILayer* shop = addScreen(state, CLayerShop::create());
    // Only highlights; a caller that comes through `goTo` selects an entry afterwards.
    state.frame().ShowCover(LAYER_SHOP);
    return shop;
}

ILayer* openSouls(CStateMain& state) {
    CLayerSouls* lineup = addScreen(state, CLayerSouls::create());
    if (!lineup) return nullptr;
    lineup->SetTeamInfo();
    lineup->setMainDlg();
    return lineup;
}

ILayer* openMap(CStateMain& state) {
    return addScreen(state, CLayerMap::create());
}

// Null is the normal result here, since the city is held in `g_pDragonMain`.
ILayer* openDragonCity(CStateMain& state) {
    state.CreateDragonMain();
    return nullptr;
}

ILayer* openSocial(CStateMain& state) {
    return addScreen(state, LayerSheJiao::create());
}

}  // namespace

ScreenOpener screenOpener(LayerTag tag) {
    switch (tag) {
        case LAYER_LOBBY: return openLobby;
        case LAYER_SOULS: return openSouls;
        case LAYER_DRAGON: return openDragonCity;
        case LAYER_SOCIAL: return openSocial;
        case LAYER_SHOP: return openShop;
        case LAYER_MAP: return openMap;
        // `LAYER_NONE` ends here, and `ChangeLayer` then leaves everything as it is.
        default: return nullptr;
    }
}

}  // namespace kavo
