/*
 * Drives the lobby with taps, server pushes and direct changes to the game data, then checks what
 * the player sees. The fixtures based on MainTest work on a main screen that is already up, while
 * those based on EnterMainTest first enter with an account prepared by a lambda. The parameterized
 * test at the end runs once for each row of kLobbyButtons. State reaches the lobby in two ways:
 * through a pushed packet, or through g_pGameInfo followed by refreshGift.
 */
#include "core/data/CGameInfo.h"
#include "core/data/tables/MapTables.h"
#include "equipment/bag/CDlgWeaponReplaceSel.h"
#include "equipment/skills/CLayerSkillLearn.h"
#include "equipment/stones/CLayerStone.h"
#include "equipment/talents/CLayerTalent.h"
#include "main/LobbyButtons.h"
#include "main/lobby/CLayerLobby2.h"
#include "main/system/CLayerMail.h"
#include "main/system/CLayerPicture.h"
#include "main/system/CLayerSystem.h"
#include "roster/fragments/CLayerFrag.h"
#include "roster/items/CLayerItemBag.h"
#include "roster/list/CLayerSoulList.h"
#include "shop/alchemy/CLayerLianjin.h"
#include "shop/daily/CLayerDaily.h"
#include "shop/events/CLayerhuodongMain.h"
#include "shop/events/gifts/CLayerLevelGift.h"
#include "shop/gifts/CLayerLoginGift.h"
#include "shop/gifts/CLayerTimeGift.h"
#include "shop/invite/CLayerZhaomu.h"
#include "shop/signin/CLayerSigninDlg.h"
#include "shop/timed/CLayerTimeActivity.h"
#include "shop/timed/CLayerTimeActivityMain.h"
#include "social/achievements/LayerAchievement.h"
#include "support/MainTest.h"
#include "ui/Modal.h"
#include "ui/layout/FindWidget.h"
#include "ui/widgets/NewMarker.h"

namespace kavo::test {
namespace {

// Looked up again at each call, so no test holds on to a lobby that has since been replaced. The
// lobby has to be the main screen at that moment.
CLayerLobby2& lobby() {
    return *mainScreen<CLayerLobby2>();
}

// Takes a button's tag, since the marker hangs on the lobby widget that carries it.
bool isBadged(int function) {
    return hasNewMarker(widget(lobby(), function));
}

using LobbyTest = MainTest;

TEST_F(LobbyTest, BadgesFollowTheServerAndOpeningAFunctionClearsItsOwn) {
    screenshot("lobby");
    push(Packet(msg::LobbyBadges) << std::array<std::uint8_t, 6>{0, 0, 1, 0, 1, 2});
    EXPECT_FALSE(isBadged(CLayerLobby2::kSouls) || isBadged(CLayerLobby2::kFragments));
    EXPECT_TRUE(isBadged(CLayerLobby2::kItemBag) && isBadged(CLayerLobby2::kStones));

    tap(button(CLayerLobby2::kItemBag).in<CLayerLobby2>());
    // An ASSERT, because the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(sent(msg::ClearLobbyBadge).size(), 1u);
    EXPECT_EQ(sent(msg::ClearLobbyBadge)[0].readU8(), 4);
    // Waits instead of checking at once, since the badge need not vanish in the frame of the tap.
    waitUntil([] { return !isBadged(CLayerLobby2::kItemBag); });
}

TEST_F(LobbyTest, TheBarsLobbyEntryClosesTheOpenFunction) {
    tap(button(CLayerLobby2::kMail).in<CLayerLobby2>());
    waitFor<CLayerMail>();
    // The lobby is already the selected entry here, so this tap changes no main screen; it has to
    // close the function lying over the lobby.
    tapBar(LAYER_LOBBY);
    EXPECT_FALSE(sees<CLayerMail>());
}

// They are not among the lobby's sub-screens: they close by their own back.
TEST_F(LobbyTest, TheBarsLobbyEntryLeavesTheTimedActivitiesOpen) {
    constexpr int kTimedActivities = 38;
    tap(button(kTimedActivities).in<CLayerLobby2>());
    waitFor<CLayerTimeActivityMain>();
    tapBar(LAYER_LOBBY);
    EXPECT_TRUE(sees<CLayerTimeActivityMain>());

    // Repeats the check one level deeper, with a screen opened from within the timed activities.
    tap(button(CLayerTimeActivityMain::kFirstActivityButton).in<CLayerTimeActivityMain>());
    waitFor<CLayerTimeActivity>();
    tapBar(LAYER_LOBBY);
    EXPECT_TRUE(sees<CLayerTimeActivity>());
}

TEST_F(LobbyTest, TheOnlineGiftCountsDownAndThenGlowsSteadily) {
    // The assignment empties the gifts first, and the reference then binds to the game's own
    // object, so the lines below change what the lobby reads.
    Gifts& gifts = g_pGameInfo->gifts = {};
    gifts.add({.kind = GiftKind::Online, .id = 1});
    gifts.onlineGiftSeconds = 3;
    lobby().refreshGift();
    // From 3 seconds the countdown is caught at 2, then waited for until the claim text takes its
    // place.
    waitFor(text("00:00:02").in(button(kOnlineGiftButton)));
    waitFor(textKey("kelingqu").in(button(kOnlineGiftButton)));

    Node& glow = waitFor(picture("etc/interface_14.png"));
    // Refreshing in each of twenty frames must not stack another action on the glow: exactly one
    // may be running afterwards.
    for (int frame = 0; frame < 20; ++frame) {
        lobby().refreshGift();
        step();
    }
    EXPECT_EQ(glow.numberOfRunningActions(), 1);
    EXPECT_GT(glow.getOpacity(), 80);
}

TEST_F(LobbyTest, TheOnlineGiftsSecondsAreReadUnsigned) {
    Gifts& gifts = g_pGameInfo->gifts = {};
    gifts.add({.kind = GiftKind::Online, .id = 1});
    // Read as an unsigned 32-bit number, -1 is 4294967295 seconds: 1193046 hours (4294965600
    // seconds) leave 1695, which is 28 minutes and 15 seconds.
    gifts.onlineGiftSeconds = -1;
    lobby().refreshGift();
    step();
    EXPECT_TRUE(sees(text("1193046:28:15").in(button(kOnlineGiftButton))));
}

TEST_F(EnterMainTest, ALockedLobbyFunctionNamesTheMapThatOpensIt) {
    // With all guides finished, none restricts which buttons the newcomer may tap.
    enterAsNewcomer([](server::Account& account) { account.finishedGuides = kAllGuides; });
    tapBar(LAYER_LOBBY);
    tap(button(CLayerLobby2::kTalents).in<CLayerLobby2>());
    EXPECT_TRUE(sees(textKey("openlv", GetFocusidbyDituid(2020)->name)));
}

// A publisher's lock tip that runs long.
class LongLockTipTest : public EnterMainTest {
protected:
    void configure(desktop::Options& options) override {
        EnterMainTest::configure(options);
        std::string words;
        // Fifty times six characters make 300, so the tip is too long whatever the map's name
        // adds.
        for (int word = 0; word < 50; ++word) words += " first";
        replaceText("openlv", "Clear %s" + words);
    }
};

TEST_F(LongLockTipTest, IsCutToTheFeatureGatesTwoHundredCharacters) {
    enterAsNewcomer([](server::Account& account) { account.finishedGuides = kAllGuides; });
    tapBar(LAYER_LOBBY);
    tap(button(CLayerLobby2::kTalents).in<CLayerLobby2>());
    const std::string whole = formatKey("openlv", GetFocusidbyDituid(2020)->name);
    // Without this the cut below could return the whole text, and the test would pass without any
    // cutting.
    ASSERT_GT(whole.size(), 199U);
    EXPECT_TRUE(sees(text(whole.substr(0, 199))));
}

class LobbyButtonTest : public MainTest, public testing::WithParamInterface<ButtonCase> {};

TEST_P(LobbyButtonTest, OpensItsScreen) {
    const ButtonCase& button = GetParam();
    // Qualified, because the local variable named button hides the query function of that name.
    tap(kavo::test::button(button.tag).in<CLayerLobby2>());
    Node& screen = waitFor(button.screen());
    // The cast makes the lobby's address a plain Node pointer, so both branches of the conditional
    // agree on a type.
    Node* expectedParent = button.place == Place::Lobby ? static_cast<Node*>(&lobby()) : runningScene();
    EXPECT_EQ(screen.getParent(), expectedParent);
    EXPECT_EQ(screen.getZOrder(), button.z);
    // Gives the new screen a second to send its requests, so that one the server does not know
    // would show up.
    stepSeconds(1);
    EXPECT_TRUE(server().unknownRequests().empty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, LobbyButtonTest, testing::ValuesIn(kLobbyButtons),
                         [](const auto& info) { return "Tag" + std::to_string(info.param.tag); });

}  // namespace
}  // namespace kavo::test
