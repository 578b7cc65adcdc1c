#include "core/data/CGameInfo.h"
#include "core/data/tables/MapTables.h"
#include "main/lobby/CLayerLobby2.h"
#include "main/system/CLayerMail.h"
#include "support/MainTest.h"
#include "ui/layout/FindWidget.h"
#include "ui/widgets/NewMarker.h"

namespace kavo::test {
namespace {

constexpr int kOnlineGift = 11;

CLayerLobby2& lobby() {
    return *mainScreen<CLayerLobby2>();
}

bool isBadged(int function) {
    return hasNewMarker(widget(lobby(), function));
}

using LobbyTest = MainTest;

TEST_F(LobbyTest, BadgesFollowTheServerAndOpeningAFunctionClearsItsOwn) {
    screenshot("lobby");
    push(Packet(msg::LobbyBadges) << std::array<std::uint8_t, 6>{0, 0, 1, 0, 1, 1});
    EXPECT_FALSE(isBadged(CLayerLobby2::kSouls) || isBadged(CLayerLobby2::kFragments));
    EXPECT_TRUE(isBadged(CLayerLobby2::kItemBag) && isBadged(CLayerLobby2::kStones));

    tap(button(CLayerLobby2::kItemBag).in<CLayerLobby2>());
    ASSERT_EQ(sent(msg::ClearLobbyBadge).size(), 1u);
    EXPECT_EQ(sent(msg::ClearLobbyBadge)[0].readU8(), 4);
    waitUntil([] { return !isBadged(CLayerLobby2::kItemBag); });
}

TEST_F(LobbyTest, TheBarsLobbyEntryClosesTheOpenFunction) {
    tap(button(CLayerLobby2::kMail).in<CLayerLobby2>());
    waitFor<CLayerMail>();
    tapBar(LAYER_LOBBY);
    EXPECT_FALSE(sees<CLayerMail>());
}

TEST_F(LobbyTest, TheOnlineGiftCountsDownAndThenGlowsSteadily) {
    Gifts& gifts = g_pGameInfo->gifts = {};
    gifts.add({.kind = GiftKind::Online, .id = 1});
    gifts.onlineGiftSeconds = 3;
    lobby().refreshGift();
    waitFor(text("00:00:02").in(button(kOnlineGift)));
    waitFor(textKey("kelingqu").in(button(kOnlineGift)));

    Node& glow = waitFor(picture("etc/interface_14.png"));
    for (int frame = 0; frame < 20; ++frame) {
        lobby().refreshGift();
        step();
    }
    EXPECT_EQ(glow.numberOfRunningActions(), 1);
    EXPECT_GT(glow.getOpacity(), 80);
}

TEST_F(EnterMainTest, ALockedLobbyFunctionNamesTheMapThatOpensIt) {
    enterAsNewcomer([](server::Account& account) { account.finishedGuides = kAllGuides; });
    tapBar(LAYER_LOBBY);
    tap(button(CLayerLobby2::kTalents).in<CLayerLobby2>());
    EXPECT_TRUE(sees(textKey("openlv", GetFocusidbyDituid(2020)->name)));
}

}  // namespace
}  // namespace kavo::test
