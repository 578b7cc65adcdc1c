// The veteran in the lobby, with the ways into the activity hub's panels.
#pragma once

#include "core/data/CGameInfo.h"
#include "main/lobby/CLayerLobby2.h"
#include "shop/events/CLayerhuodongMain.h"
#include "support/MainTest.h"
#include "ui/overlays/BusyCircle.h"
#include "widgets/MenuItem.h"

namespace kavo::test {

class ActivityFixture : public MainTest {
protected:
    static constexpr const char* kClaimPicture = "etc/map_packs_bg_lingqu.png";

    void tapLobbyGift(GiftRow::Entry entry) { tap(button(9 + entry).in<CLayerLobby2>()); }
    void openHub() { tapLobbyGift(GiftRow::kActivities); }

    // By the picture of its entry.
    template <class Panel>
    Panel& openPanel(const std::string& entry) {
        if (!sees<CLayerhuodongMain>()) openHub();
        const auto inReach = [&] { return sees(picture(entry)) && centerOf(picture(entry)).x < 440; };
        for (int drags = 0; drags < 5 && !inReach(); ++drags) drag({400, 200}, {250, 200});
        tap(picture(entry));
        return waitFor<Panel>();
    }

    // Counts the buttons of that picture from the top.
    bool isEnabled(const std::string& normalPicture, std::size_t index) {
        return dynamic_cast<MenuItem&>(waitFor(button(normalPicture).nth(index))).isEnabled();
    }

    static bool isBusy() { return BusyCircle::current() != nullptr; }
};

}  // namespace kavo::test
