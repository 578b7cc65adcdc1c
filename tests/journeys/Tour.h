// What a tour of the game by touches needs: the way into the lobby, the main bar and the social hub, and the way
// back to the lobby from any screen.
#pragma once
#include "VisibleNodes.h"
#include "core/login/LayerLoginNewWeb.h"
#include "core/state/CStateMgr.h"
#include "dragoncity/CDragonMainUI.h"
#include "dragoncity/map/CDragonEnter.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "main/LobbyButtons.h"
#include "main/system/CLayerSetting.h"
#include "roster/team/CLayerSouls.h"
#include "shop/CLayerShop.h"
#include "shop/spa/CLayerSpa.h"
#include "social/LayerSheJiao.h"
#include "social/friends/LayerFriendList.h"
#include "support/LoginSteps.h"
#include "ui/layout/Lists.h"
#include "world/map/CLayerMap.h"
#include "world/mining/CLayerMining.h"

namespace kavo::test {

inline constexpr int kCloseNoticePage = 2;

struct BarCase {
    LayerTag entry;
    const char* name;
    Query (*screen)();
};

inline const BarCase kBarEntries[] = {
    {LAYER_SOULS, "souls", ofClass<CLayerSouls>},     {LAYER_MAP, "map", ofClass<CLayerMap>},
    {LAYER_DRAGON, "dragon", ofClass<CDragonMainUI>}, {LAYER_SOCIAL, "social", ofClass<LayerSheJiao>},
    {LAYER_SHOP, "shop", ofClass<CLayerShop>},
};

struct HubCase {
    LayerSheJiao::Entry entry;
    const char* name;
    Query (*screen)();
};

inline const HubCase kHubEntries[] = {
    {LayerSheJiao::kSpa, "spa", ofClass<CLayerSpa>},
    {LayerSheJiao::kMining, "mining", ofClass<CLayerMining>},
    {LayerSheJiao::kFriends, "friends", ofClass<LayerFriendList>},
    {LayerSheJiao::kAlchemy, "alchemy", ofClass<CLayerLianjin>},
    {LayerSheJiao::kMail, "mail", ofClass<CLayerMail>},
    {LayerSheJiao::kAchievements, "achievements", ofClass<LayerAchievement>},
};

class Tour : public GameTest {
protected:
    void configure(desktop::Options& options) override { options.veteran = true; }

    void enterLobby() {
        playThroughLogin(*this);
        waitForState(StateId::Main);
        tap(button(kCloseNoticePage).in<LayerLoginNewWeb>());
        waitUntilGone<LayerLoginNewWeb>();
        waitFor<CLayerLobby2>();
    }

    void tapBar(LayerTag entry) {
        waitUntil([] { return mainFrame() && mainFrame()->takesBarTaps(); });
        const Point center = mainFrame()->barButton(entry)->worldBox().center();
        tap(Point(center.x, kDesignSize.height - center.y));
        step();
    }

    void photograph(const std::string& name) {
        stepSeconds(1);
        screenshot("tour_" + name);
    }

    // Leaves the screen by its own close button, or else by the bar, and ends in the lobby with nothing over it.
    void backInLobby(const Query& screen, const std::string& from) {
        SCOPED_TRACE("back from " + from);
        if (find(kCloseButton.in(screen))) {
            tap(kCloseButton.in(screen));
            waitUntilGone(screen);
        }
        if (!find(ofClass<CLayerLobby2>())) tapBar(LAYER_LOBBY);
        waitFor<CLayerLobby2>();
        for (const ButtonCase& button : kLobbyButtons) waitUntilGone(button.screen());
        for (const BarCase& bar : kBarEntries) waitUntilGone(bar.screen());
    }

    // A window over the dragon city's map, left by its close button.
    void visitDragonWindow(CDragonMainUI::Tag opener, const std::string& name) {
        SCOPED_TRACE("the dragon bar's " + name);
        tap(button(opener).in<CDragonMainUI>());
        photograph("dragon_" + name);
        tap(kCloseButton);
        stepSeconds(1);
        EXPECT_TRUE(sees(button(opener).in<CDragonMainUI>()));
    }

    // Opens a screen by a tap, photographs it and leaves it again by `leave`.
    void visit(const Query& opener, const Query& screen, const std::string& name, const Query& leave) {
        SCOPED_TRACE(name);
        tap(opener);
        waitFor(screen);
        photograph(name);
        tap(leave);
        waitUntilGone(screen);
    }
    // The same, left by the screen's own close or back button.
    void visit(const Query& opener, const Query& screen, const std::string& name) {
        visit(opener, screen, name, kCloseButton.in(screen));
    }

    static Node& hubRow(LayerSheJiao::Entry entry) {
        return *rowsOf(widget<TableView>(mainScreen<LayerSheJiao>(), LayerSheJiao::kEntryList))->GetItem(entry);
    }
};

}  // namespace kavo::test
