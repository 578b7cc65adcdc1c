/*
 * Exercises the frame around the main screens: the player's info bar, the entries of the bottom
 * bar, notices, effects, battle entry, payment checks and the guides that lead a new player. Most
 * checks follow one path: change the server's account or push a packet, let frames pass, then read
 * the widgets or the client's globals. Changing the account alone shows nothing on the client; a
 * request or a push has to carry it over. Guide tests instead prepare the account before entering,
 * since finished guides and map results decide what starts. Many timings depend on exact stepping,
 * so the order and length of the steps matter.
 */
#include <algorithm>

#include "armature/CAnim.h"
#include "base/Clock.h"
#include "battle/BattleReturn.h"
#include "battle/BattleStart.h"
#include "core/data/tables/Levels.h"
#include "core/net/Requests.h"
#include "core/platform/ShellValues.h"
#include "shop/RechargeCache.h"
#include "shop/prompts/CLayerBuyBagDlg.h"
#include "shop/prompts/CLayerBuyTiliDlg.h"
#include "support/MainTest.h"
#include "ui/auto_play_audio.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/FindWidget.h"
#include "world/map/CLayerMap.h"

namespace kavo::test {
namespace {

// Restricted to the frame, since the same tag number may also be used inside the screen it
// surrounds.
Query onFrame(int wanted) {
    return tag(wanted).in<CLayerMain>();
}

// An effect counts as playing while its animation is visible; hidden ones in the frame's list are
// not counted.
std::ptrdiff_t effectsPlaying() {
    return std::ranges::count_if(mainFrame()->anims(), [](const Ref<CAnim>& anim) { return anim->isVisible(); });
}

using MainFrameTest = MainTest;

TEST_F(MainFrameTest, ShowsThePlayer) {
    EXPECT_EQ(textOf(onFrame(InfoBar::kName)), "Rowan");
    EXPECT_EQ(textOf(onFrame(InfoBar::kLevel)), "60");
    EXPECT_EQ(textOf(onFrame(InfoBar::kCrystalLabel)), "50000");
    EXPECT_EQ(textOf(onFrame(InfoBar::kStamina)), "150/150");
    EXPECT_EQ(textOf(onFrame(InfoBar::kStaminaCountdown)), "00:00");
    EXPECT_NEAR(find(onFrame(InfoBar::kExpBar))->getScaleX(), 118 / 3.0f, 0.1f);
    EXPECT_TRUE(sees(picture("headicon/headicon_3.png")));
    EXPECT_TRUE(sees(picture("main/interface_up_vip_6.png")));

    // Up to 99999 gold is written out in full here. 109999 turns into whole ten thousands, rounded
    // down: 109999 / 10000 gives 10.
    frame().SetMoney(99'999, 0);
    EXPECT_EQ(textOf(onFrame(InfoBar::kGoldLabel)), "99999");
    frame().SetMoney(109'999, 0);
    EXPECT_EQ(textOf(onFrame(InfoBar::kGoldLabel)), formatKey("middlemoney", 10));

    frame().ShowAchievePoint(275);
    frame().SetMyinfoVisible(false);
    // Called after hiding on purpose: refreshing the VIP picture must not bring it back while the
    // bar's info is hidden.
    frame().reSetVip();
    EXPECT_FALSE(sees("Rowan"));
    EXPECT_FALSE(sees(picture("main/interface_up_vip_6.png")));
    // The achievement points are not part of what the bar hides.
    EXPECT_TRUE(sees(text("275").in<CLayerMain>()));
}

TEST_F(MainFrameTest, CountsDownToTheNextPointOfStaminaWhichTheServerThenPushes) {
    editAccount([](server::Account& account) {
        account.stamina = 7;
        // With 355 seconds already counted, five remain, so a point takes 360 seconds. After 2.2
        // more seconds the display reads 00:03.
        account.staminaCountedAt = wallclock::seconds() - 355;
    });
    // Editing the account changes only the server's side; this request brings the new stamina to
    // the client.
    sendRequest(msg::Stamina);
    step();
    EXPECT_EQ(textOf(onFrame(InfoBar::kStamina)), "07/150");
    EXPECT_EQ(textOf(onFrame(InfoBar::kStaminaCountdown)), "00:05");
    stepSeconds(2.2f);
    EXPECT_EQ(textOf(onFrame(InfoBar::kStaminaCountdown)), "00:03");
    waitFor(text("08/150"));
}

TEST_F(MainFrameTest, TheBarIgnoresASecondTapWithinHalfASecond) {
    // Set to something other than zero, so the check below proves that choosing the map entry
    // resets it.
    g_nCombatMapID = 1003;
    tapBar(LAYER_MAP);
    EXPECT_EQ(frame().selectedEntry(), LAYER_MAP);
    EXPECT_EQ(g_nCombatMapID, 0);
    EXPECT_TRUE(heard(sound::kPage));
    EXPECT_TRUE(sees(onFrame(32)));

    // Follows the first tap at once and must change nothing. After another half second the same
    // tap is accepted.
    tap(node(*frame().barButton(LAYER_LOBBY)));
    EXPECT_EQ(frame().selectedEntry(), LAYER_MAP);
    stepSeconds(0.5f);
    tap(node(*frame().barButton(LAYER_LOBBY)));
    EXPECT_EQ(frame().selectedEntry(), LAYER_LOBBY);
    // The widget stays in the tree and is merely hidden, which is why it can be found and asked
    // for its visibility.
    EXPECT_FALSE(findWidget(frame(), 32)->isVisible());
}

TEST_F(MainFrameTest, APressLightsAnEntryUntilTheFingerLeavesIt) {
    const Node* litShop = findWidget(frame(), 203);
    // Presses the shop's entry and holds. Dragging 260 units away before letting go must put the
    // light out and select nothing.
    device().touchDown({400, 760});
    step();
    EXPECT_TRUE(litShop->isVisible());
    device().touchMove({400, 500});
    device().touchUp({400, 500});
    step();
    EXPECT_FALSE(litShop->isVisible());
    EXPECT_EQ(frame().selectedEntry(), LAYER_LOBBY);
}

TEST_F(EnterMainTest, TheBarIsLockedUntilTheMapResultsHaveComeAndTheyAreAskedForAgain) {
    // The first two requests get no answer, so the frame has to repeat itself twice. The checks at
    // 4.5, 5.5, 9.5 and 10.5 seconds find 1, 2, 2 and 3 requests, which means one about every five
    // seconds. Only the third is answered, and that unlocks the bar.
    for (int request = 0; request < 2; ++request) server().ignoreNext(msg::MapResults);
    enterAsVeteran();
    stepSeconds(4.5f);
    EXPECT_FALSE(frame().takesBarTaps());
    EXPECT_EQ(sent(msg::MapResults).size(), 1U);

    stepSeconds(1);
    EXPECT_FALSE(frame().takesBarTaps());
    EXPECT_EQ(sent(msg::MapResults).size(), 2U);
    stepSeconds(4);
    EXPECT_EQ(sent(msg::MapResults).size(), 2U);

    stepSeconds(1);
    EXPECT_TRUE(frame().takesBarTaps());
    EXPECT_EQ(sent(msg::MapResults).size(), 3U);
}

TEST_F(MainFrameTest, ScrollsANoticeByAndMarksNewChat) {
    // After a leading byte comes the number of pieces, here 2, then a colour and a string for
    // each. The colour 0xFFCE33 splits into 255, 206 and 51, as checked below.
    Packet notice = Packet(msg::NoticeBoard).writeU8(0).writeU32(2);
    notice.writeU32(0xFFCE33).writeString("Rowan ").writeU32(0xFFFFFF).writeString("has slain the elder dragon!");
    push(notice);
    // Remembered so that the later position can show the text has moved left by more than 300.
    const Point start = waitFor(text("Rowan ")).worldBox().center();
    EXPECT_EQ(find(text("Rowan "))->getColor(), (Color{255, 206, 51}));
    push(Packet(msg::Chat).writeU8(0).writeString("Hello").writeString("Mira"));
    EXPECT_TRUE(sees(onFrame(60)));

    stepSeconds(4.5f);
    EXPECT_LT(find(text("Rowan "))->worldBox().center().x, start.x - 300);
    // These markers are switched on for the screenshot; no check here looks at them.
    for (const auto marker : {CLayerMain::kMiningMarker, CLayerMain::kSpaMarker, CLayerMain::kWorldBossMarker}) {
        frame().showMarker(marker, true);
    }
    screenshot("main_frame");
    waitUntilGone(text("Rowan "));
}

// The chat panel takes the strip to the top; the notice stops there until the next one.
TEST_F(MainFrameTest, MovingTheBoardStopsItsNotice) {
    push(Packet(msg::NoticeBoard).writeU8(0).writeU32(1).writeU32(0xFFFFFF).writeString("Hear ye"));
    waitFor(text("Hear ye"));
    stepSeconds(1);
    frame().setBoardPos(true);
    // Taken after the board has moved, so the comparison two seconds later covers only the
    // scrolling and not the move itself.
    const Point stopped = find(text("Hear ye"))->worldBox().center();
    stepSeconds(2);
    EXPECT_TRUE(sees(text("Hear ye")));
    EXPECT_EQ(find(text("Hear ye"))->worldBox().center(), stopped);
    EXPECT_GT(stopped.y, 600);
}

TEST_F(MainFrameTest, CelebratesANewLevelUnlessTheBattleHas) {
    // Sets the experience to the entry at level - 1, so level 61 uses index 60, then asks for the
    // profile so that the client notices the rise.
    const auto reachLevel = [this](std::size_t level) {
        editAccount([level](server::Account& account) { account.exp = g_LevelExp[level - 1]; });
        sendRequest(msg::Profile);
        step();
    };
    // Says that the battle has already celebrated. It is set just once: level 61 passes without
    // effects and uses it up, so level 62 shows all five.
    g_bCombatLevelUp = true;
    reachLevel(61);
    EXPECT_EQ(effectsPlaying(), 0);

    reachLevel(62);
    EXPECT_EQ(effectsPlaying(), 5);
    stepSeconds(0.8f);
    screenshot("main_level_up");
    waitUntil([] { return effectsPlaying() == 0; });
}

TEST_F(MainFrameTest, EveryOtherEffectPlaysOnceAndCanPlayAgain) {
    // The first effect stands in the list again at the end, to show that an effect can be played a
    // second time after it has finished.
    const std::pair<const char*, std::function<void()>> effects[] = {
        {"main_reward", [] { frame().PlayGetEft(); }},
        {"main_upgrade", [] { frame().onShowDaocaorenUpdateEft(); }},
        {"main_dragon_fire", [this] { push(Packet(msg::DragonFire)); }},
        {"main_reward", [] { frame().PlayGetEft(); }},
    };
    for (const auto& [name, play] : effects) {
        play();
        stepSeconds(0.5f);
        EXPECT_GT(effectsPlaying(), 0) << name;
        screenshot(name);
        // Each effect must have ended before the next starts, or the count would include the
        // previous one.
        waitUntil([] { return effectsPlaying() == 0; });
    }
}

TEST_F(MainFrameTest, SaysWhyABattleWasRefused) {
    // The byte gives the reason: 2 shows a text, 1 and 3 each open a purchase dialog.
    push(Packet(msg::BattleStart).writeU8(2));
    EXPECT_TRUE(sees("NOMAP"));
    push(Packet(msg::BattleStart).writeU8(1));
    EXPECT_TRUE(sees<CLayerBuyTiliDlg>());
    push(Packet(msg::BattleStart).writeU8(3));
    EXPECT_TRUE(sees<CLayerBuyBagDlg>());
}

// The frame has one loading picture, made with it and shown as a battle is entered, however often that is asked.
TEST_F(MainFrameTest, EntersABattleBehindItsOneLoadingPicture) {
    // Chosen by the level the frame was built at.
    const Query loading = Query("a loading picture", [](const Node& node) {
                              // Matches by folder, because the exact picture depends on the level.
                              return desktop::pictureOf(node).starts_with("loading/");
                          }).in<CLayerMain>();
    EXPECT_FALSE(sees(loading));
    frame().OnEnterGame();
    frame().OnEnterGame();
    stepSeconds(0.5f);
    // Counts the matches, since merely seeing the picture would not reveal a second one made by
    // the repeated call.
    EXPECT_EQ(loading.matches().size(), 1U);
}

TEST_F(MainFrameTest, AsksAboutAPaymentUntilItIsConfirmed) {
    // Records a pending payment, which is what makes the frame start asking the server.
    MoneyRechargeSaveFile(g_channelMoneyCacheFileName);
    server().forceReply(Packet(msg::ConfirmRecharge).writeU8(1));
    // The forced replies are used in order. The first leaves the payment open; this one confirms
    // it with 777 crystals, a total of 9000 and VIP level 7.
    server().forceReply(Packet(msg::ConfirmRecharge).writeU8(0).writeU32(777).writeU32(9000).writeU8(7).writeU32(0));
    stepSeconds(11);
    EXPECT_EQ(sent(msg::ConfirmRecharge).size(), 1U);
    // By 31 seconds the frame has asked again and taken the second reply.
    stepSeconds(20);
    EXPECT_EQ(textOf(onFrame(InfoBar::kCrystalLabel)), "777");
    EXPECT_TRUE(sees(picture("main/interface_up_vip_7.png")));
    EXPECT_EQ(g_pMyInfo->rechargeTotal, 9000U);
    // The account's record has to leave the cache once the payment is confirmed.
    EXPECT_FALSE(checkContentFromFile(rechargeCachePath(), kAccount));
}

TEST_F(EnterMainTest, ANewcomerIsLedToTheMapAndNowhereElse) {
    enterAsNewcomer();
    waitFor(textKey("map_leader_0"));
    screenshot("main_first_guide");
    // The guide swallows this tap, so the lobby stays selected; only the map entry gets through.
    tapBar(LAYER_SHOP);
    EXPECT_EQ(frame().selectedEntry(), LAYER_LOBBY);
    tapBar(LAYER_MAP);
    EXPECT_EQ(frame().selectedEntry(), LAYER_MAP);
    EXPECT_FALSE(sees(textKey("map_leader_0")));
}

// Its next step is on the first map's node, which shows no guide once the map is cleared: the guide would hold the
// whole screen.
TEST_F(EnterMainTest, TheFirstMapsGuideIsNotStartedOnceTheFirstMapIsCleared) {
    enterAsNewcomer([](server::Account& account) {
        // Each bit stands for one finished guide. Inverting a single bit marks all as finished
        // except the first map's.
        account.finishedGuides = ~(1U << kGuideFirstMap);
        account.mapStars = {{1001, 3}, {1002, 3}};
    });
    EXPECT_FALSE(guides().isRunning());
    // Reaching the shop proves that no guide is holding the screen.
    tapBar(LAYER_SHOP);
    EXPECT_EQ(state().currentTag(), LAYER_SHOP);
}

TEST_F(EnterMainTest, OnTheMapTheBarsStepOfTheFirstMapsGuideLeadsToTheFirstNode) {
    enterAsNewcomer([](server::Account& account) { account.finishedGuides = kAllGuides; });
    tapBar(LAYER_MAP);
    // Waits for the real map results as well as the screen, so that the empty results pushed below
    // come after them.
    waitUntil([] { return g_bMapResAccept && state().screen<CLayerMap>(); });
    // Reopens just the first map's guide while the player is already on the map; the empty results
    // then make that map uncleared.
    push(Packet(msg::FinishedGuides).writeU32(~(1U << kGuideFirstMap)));
    push(Packet(msg::MapResults).writeU16(0));
    ASSERT_TRUE(guides().isRunning(kGuideFirstMap));
    ASSERT_TRUE(sees(textKey("map_leader_0")));

    // The map is already the current screen, so this tap has to move the guide on to the first
    // node instead of opening anything.
    tap(node(*frame().barButton(LAYER_MAP)));
    EXPECT_EQ(guides().currentStep(), -5);
    EXPECT_TRUE(guides().isStepShowing());
    EXPECT_TRUE(sees(textKey("map_leader_1")));
}

// One guide with the cleared map that starts it, the text it shows first and the bar entry it ends
// up pointing to.
struct StoryCase {
    std::uint32_t newestMap;
    TUTORIAL_LEAD_ID guide;
    const char* textKey;
    LayerTag entry;
};

class StoryGuideTest : public EnterMainTest, public testing::WithParamInterface<StoryCase> {};

TEST_P(StoryGuideTest, TheNewestMapStartsItsGuideWhichLeadsToTheBar) {
    const auto [newestMap, guide, key, entry] = GetParam();
    // The lambda captures nothing: GetParam is static and can be called inside it.
    enterAsNewcomer([](server::Account& account) {
        account.finishedGuides = ~(1U << GetParam().guide);
        // In rows whose newest map is 1001 both entries have the same key, which leaves a single
        // cleared map.
        account.mapStars = {{1001, 3}, {GetParam().newestMap, 3}};
    });
    ASSERT_TRUE(guides().isRunning(guide));
    EXPECT_TRUE(sees(textKey(key)));

    const Point button = frame().barButton(entry)->worldBox().center();
    // Some guides begin with a step that does not yet point at the bar. A tap in the middle of the
    // screen moves those on; the others already allow the button and must not be tapped past it.
    if (!guides().isLeadTouchInRect(button)) tap(Point(240, 400));
    EXPECT_TRUE(guides().isStepShowing());
    EXPECT_TRUE(guides().isLeadTouchInRect(button));
}

// Map 1001 appears twice with different guides. Test names come from the guide's number, so each
// guide may appear only once.
INSTANTIATE_TEST_SUITE_P(Maps, StoryGuideTest,
                         testing::Values(StoryCase{1001, kGuideHeroLevelUp, "MainToCT", LAYER_LOBBY},
                                         StoryCase{1001, kGuideSecondMap, "map_leader_0", LAYER_MAP},
                                         StoryCase{1002, kGuideSummon, "MainToSoul", LAYER_SHOP},
                                         StoryCase{1003, kGuideEquip, "tutorial_equipweapon0", LAYER_LOBBY},
                                         StoryCase{1015, kGuideWeaponStrengthen, "tutorial_updateweapon0", LAYER_LOBBY},
                                         StoryCase{2020, kGuideTalent, "maintotalent1", LAYER_LOBBY},
                                         StoryCase{3030, kGuideStones, "MainToStone", LAYER_LOBBY}),
                         [](const auto& info) { return "Guide" + std::to_string(info.param.guide); });

TEST_F(EnterMainTest, TheSecondMapsGuideTakesOverFromTheLevelUpGuideAtOnce) {
    enterAsNewcomer([](server::Account& account) {
        // Only the first map's guide is finished, so the level-up guide and the second map's are
        // both still open.
        account.finishedGuides = 1U << kGuideFirstMap;
        account.mapStars[1001] = 3;
    });
    frame().startsecondlead();
    EXPECT_TRUE(guides().isRunning(kGuideSecondMap));
    // The shift binds more tightly than the &, so this tests one bit. It is read from the server's
    // account, which shows that the skipped guide was reported as finished.
    EXPECT_TRUE(account().finishedGuides & 1U << kGuideHeroLevelUp);
}

TEST_F(EnterMainTest, AsksForTheRatingOfferAfterTheSixthMap) {
    // Map 1006 is the sixth, and a single star is enough to count it as cleared.
    enterAsVeteran([](server::Account& account) { account.mapStars = {{1002, 3}, {1006, 1}}; });
    EXPECT_EQ(sent(msg::RatingOffer).size(), 1U);
    EXPECT_TRUE(server().unknownRequests().empty());
}

}  // namespace
}  // namespace kavo::test
