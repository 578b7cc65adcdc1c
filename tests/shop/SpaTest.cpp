// The hot spring: its countdown while closed, the three taps that claim a bath, and the upgrades.
#include "armature/CEffect.h"
#include "audio/Audio.h"
#include "base/Clock.h"
#include "core/data/CGameInfo.h"
#include "render/Label.h"
#include "shop/prompts/PurchasePrompt.h"
#include "shop/spa/CLayerSpaUpdate.h"
#include "shop/spa/CSpaMgr.h"
#include "shop/spa/SpaRules.h"
#include "social/LayerSheJiao.h"
#include "support/MainTest.h"

namespace kavo::test {
namespace {

// These spots are tapped by position, not through a button query, so they must match the layout of
// the screens.
constexpr Point kGirl{250, 400};
constexpr Point kHotSpringEntry{240, 192};
// Indexed by the spring's level, 0 to 2. Seeing one tag and missing another tells which level's
// scenery is drawn.
constexpr int kFirstSceneryOfLevel[] = {2501, 2516, 2518};

// The date is fixed, since the tests vary only the time of day. The fields are unsigned, so an
// hour of -1 goes out as 4294967295.
Packet clockAt(int hour, int minute, int second) {
    return Packet(msg::ServerClock)
        .writeU32(2024)
        .writeU32(5)
        .writeU32(15)
        .writeU32(hour)
        .writeU32(minute)
        .writeU32(second);
}

Packet spaState(bool bathed, std::uint8_t level, bool open) {
    return Packet(msg::SpaState).writeU8(bathed).writeU8(level).writeU8(open);
}

class SpaTest : public MainTest {
protected:
    // The numbers leave room for the tests: VIP 8 is enough for both upgrades, 1000 crystals pay
    // for 200 and 400, and 40 stamina can grow by a bath.
    void prepare(server::Account& account) override {
        account.vipLevel = 8;
        account.crystals = 1000;
        account.stamina = 40;
    }

    // The tests start at ten in the morning; the spring opens at noon and at six.
    static void advanceHours(int hours) { wallclock::advance(hours * 3600); }

    // After leave() the social layer is still the main screen, so the bar is tapped only when it
    // is not. The reference is valid until the screen closes.
    CLayerSpa& openSpa() {
        if (!mainScreen<LayerSheJiao>()) tapBar(LAYER_SOCIAL);
        tap(kHotSpringEntry);
        CLayerSpa& screen = waitFor<CLayerSpa>();
        // The state, the poll that the closed spring makes at once, and the server's clock.
        step(4);
        return screen;
    }
    // The wait outlasts the cooldown between taps, so that the next tap counts. Tests that need
    // the state right after a tap use tap(kGirl) itself.
    void tapGirl() {
        tap(kGirl);
        stepSeconds(1.6f);
    }
    // Waiting for the end matters to a following openSpa(), which could otherwise find the screen
    // that is still closing.
    void leave() {
        tap(button(CLayerSpa::kReturnButton));
        waitUntilGone<CLayerSpa>();
    }
    // The banner that tells of stamina restored.
    static bool showsRestored() {
        // Call this only while the screen is open, because screen() is null after it closes. An
        // animation that exists but is hidden counts as not shown.
        for (const Ref<CAnim>& anim : spa().screen()->anims()) {
            if (anim->hasMovement("huifutili_eft")) return anim->isVisible();
        }
        return false;
    }
    bool seesMark() { return sees(tag(CLayerMain::kSpaMarker).in<CLayerMain>()); }
    std::string countdown() { return std::string(spa().screen()->countdown()->getString()); }
};

TEST_F(SpaTest, TheClosedSpringCountsDownAndOpensByItself) {
    openSpa();
    EXPECT_EQ(audio::currentMusic(), "music/spa_mix.mp3");
    EXPECT_FALSE(sent(msg::ServerClock).empty());
    EXPECT_TRUE(sees(tag(CLayerSpa::kClosedNotice)));
    // From ten to noon are two hours; a second may or may not have passed by now, so both texts
    // are right.
    EXPECT_TRUE(countdown() == "02 : 00 : 00" || countdown() == "01 : 59 : 59") << countdown();
    screenshot("spa_closed");
    tap(kGirl);
    // A tap on the closed spring must not count towards a bath.
    EXPECT_EQ(spa().spaTapCount, 0);

    // The server's clock says two seconds to noon, and the server has got there once the countdown ends. The screen
    // then asks every ten seconds until the spring is open.
    push(clockAt(11, 59, 58));
    EXPECT_EQ(countdown(), "00 : 00 : 01");
    advanceHours(2);
    const std::size_t polls = sent(msg::SpaState).size();
    stepSeconds(12);
    // Twelve seconds cover the end of the countdown and another ten-second interval. One poll and
    // no second one shows that the asking stops once the spring is open.
    EXPECT_EQ(sent(msg::SpaState).size(), polls + 1);
    EXPECT_TRUE(spa().isOpen && seesMark());
    EXPECT_FALSE(sees(tag(CLayerSpa::kClosedNotice)));

    leave();
    EXPECT_EQ(audio::currentMusic(), "music/menu_bgm.mp3");
    // The manager outlives the screen and must not keep a pointer to it.
    EXPECT_EQ(spa().screen(), nullptr);
}

TEST_F(SpaTest, ThreeTapsClaimOneBath) {
    advanceHours(2);
    openSpa();
    EXPECT_TRUE(seesMark());
    screenshot("spa_open");
    tap(kGirl);
    tap(kGirl);  // within the cooldown
    EXPECT_EQ(spa().spaTapCount, 1);
    stepSeconds(1.6f);
    tapGirl();
    EXPECT_TRUE(sees(tag(2523)));
    screenshot("spa_two_taps");

    tap(kGirl);
    ASSERT_EQ(sent(msg::SpaBathe).size(), 1U);
    // The bath adds 30 at level 0, from 40 to at least 70. The client's figure can lag behind the
    // server's, hence the wait below.
    waitFor(textKey("spa_use", 30));
    waitUntil([&] { return g_pMyInfo->stamina == account().stamina; });
    EXPECT_GE(g_pMyInfo->stamina, 70U);
    // The marker invites to a bath, so it goes once the bath is taken, though the spring is still
    // open.
    EXPECT_FALSE(g_pGameInfo->spaMark || seesMark());
    EXPECT_TRUE(heard("music/update.mp3"));
    waitUntil(showsRestored);
    screenshot("spa_bathed");

    // The pauses keep the cooldown from being the reason that nothing is sent: the finished bath
    // itself must block the second claim.
    stepSeconds(2);
    tap(kGirl);
    EXPECT_TRUE(sees(textKey("spa_used")));
    stepSeconds(2);
    tap(kGirl);
    EXPECT_EQ(sent(msg::SpaBathe).size(), 1U);
    EXPECT_TRUE(spa().isDone);
}

// Back at the spring after a bath, the full gauge's note must agree with the tip that the bath is taken.
TEST_F(SpaTest, AReturnAfterTheBathShowsItTakenWithoutClaimingStaminaAgain) {
    advanceHours(2);
    openSpa();
    for (int taps = 0; taps < kTapsToBathe; ++taps) tapGirl();
    waitUntil([] { return spa().isDone; });
    leave();

    openSpa();
    waitFor(textKey("spa_used"));
    const Node& note = waitFor(tag(2526));
    // The first visit restored stamina, this one did not, so neither the note's picture nor the
    // banner may say so.
    EXPECT_EQ(desktop::pictureOf(note).find("restored"), std::string::npos) << desktop::pictureOf(note);
    EXPECT_FALSE(showsRestored());
    waitUntilGone(textKey("spa_used"));
    screenshot("spa_already_bathed");
}

TEST_F(SpaTest, TheTapsCountAcrossVisitsWithinAPeriodOnly) {
    advanceHours(2);
    openSpa();
    tapGirl();
    tapGirl();
    leave();
    openSpa();
    // The count lives in the manager and not in the screen, so it survives the new visit and the
    // pose for two taps is back.
    EXPECT_EQ(spa().spaTapCount, 2);
    EXPECT_TRUE(sees(tag(2523)));

    // The count does not outlive the claim, nor a closed period.
    tapGirl();
    EXPECT_EQ(spa().spaTapCount, 0);
    leave();
    // Six hours on from noon is the evening period: the bath is available again, and opening the
    // screen alone claims nothing.
    advanceHours(6);
    openSpa();
    EXPECT_TRUE(spa().isOpen && !spa().isDone);
    EXPECT_EQ(sent(msg::SpaBathe).size(), 1U);
    tapGirl();
    // One tap has been counted by now, so the 0 below comes from the message that the spring has
    // closed.
    push(spaState(false, 0, false));
    EXPECT_EQ(spa().spaTapCount, 0);
}

TEST_F(SpaTest, TwoUpgradesCostCrystalsAndChangeTheScenery) {
    advanceHours(2);
    openSpa();
    tap(button(CLayerSpa::kUpgradeButton));
    // The first upgrade costs 200 and the second 400: 1000 becomes 800, then 400. The text keys
    // move up by one with the level.
    EXPECT_EQ(textOf(tag(CLayerSpaUpdate::kPrice)), "200");
    EXPECT_TRUE(sees(textKey("spa4")) && sees(textKey("spa2")) && !sees(textKey("spa3")));
    screenshot("spa_upgrade");
    tap(button(CLayerSpaUpdate::kOkButton));
    EXPECT_EQ(g_pMyInfo->crystals, 800U);
    EXPECT_TRUE(sees(tag(kFirstSceneryOfLevel[1])) && !sees(tag(kFirstSceneryOfLevel[0])));

    tap(button(CLayerSpa::kUpgradeButton));
    EXPECT_EQ(textOf(tag(CLayerSpaUpdate::kPrice)), "400");
    EXPECT_TRUE(sees(textKey("spa5")) && sees(textKey("spa3")) && !sees(textKey("spa2")));
    tap(button(CLayerSpaUpdate::kOkButton));
    EXPECT_EQ(g_pMyInfo->crystals, 400U);
    EXPECT_EQ(account().crystals, 400U);
    // Level 2 is the last, so the upgrade button must go along with the old scenery.
    EXPECT_TRUE(sees(tag(kFirstSceneryOfLevel[2])) && !sees(button(CLayerSpa::kUpgradeButton)));
    // The frames are checked one by one, because a banner that flashed up briefly would be missed
    // by one check at the end.
    for (int frame = 0; frame < 60; ++frame) {
        step();
        ASSERT_FALSE(showsRestored());
    }
    screenshot("spa_upgraded");

    tapGirl();
    tapGirl();
    tapGirl();
    // At level 2 a bath adds 50, against 30 at level 0.
    waitFor(textKey("spa_use", 50));
}

TEST_F(SpaTest, TheServerRefusesAnUpgradeBelowItsVipLevel) {
    // The account is changed on the server. The client still opens the prompt and takes the OK;
    // the refusal then leaves level and crystals as they were.
    editAccount([](server::Account& account) { account.vipLevel = 4; });
    openSpa();
    tap(button(CLayerSpa::kUpgradeButton));
    tap(button(CLayerSpaUpdate::kReturnButton));
    EXPECT_FALSE(sees<CLayerSpaUpdate>());
    tap(button(CLayerSpa::kUpgradeButton));
    tap(button(CLayerSpaUpdate::kOkButton));
    EXPECT_TRUE(sees(textKey("error_spa_vip5")));
    EXPECT_EQ(spa().level, 0);
    EXPECT_EQ(g_pMyInfo->crystals, 1000U);
}

TEST_F(SpaTest, RefusalsAreExplainedAndBathsCountWhatTheyAdded) {
    openSpa();
    // The bath reply holds a result and two stamina figures, and the tip shows the first less the
    // second: 120 - 100 = 20. With 100 and 120 it must show 0 instead of wrapping round. The
    // upgrade reply holds a result, a level and the crystals; result 2 opens the purchase prompt
    // instead of a tip.
    const std::pair<Packet, Query> replies[] = {
        {Packet(msg::SpaBathe).writeU8(1).writeU32(0).writeU32(0), textKey("spa_timeout")},
        {Packet(msg::SpaBathe).writeU8(2).writeU32(0).writeU32(0), textKey("spa_used")},
        {Packet(msg::SpaBathe).writeU8(0).writeU32(120).writeU32(100), textKey("spa_use", 20)},
        {Packet(msg::SpaBathe).writeU8(0).writeU32(100).writeU32(120), textKey("spa_use", 0)},
        {Packet(msg::SpaUpgrade).writeU8(1).writeU8(0).writeU32(1000), textKey("spa_max")},
        {Packet(msg::SpaUpgrade).writeU8(3).writeU8(0).writeU32(1000), textKey("error_spa_vip5")},
        {Packet(msg::SpaUpgrade).writeU8(4).writeU8(0).writeU32(1000), textKey("error_spa_vip8")},
        {Packet(msg::SpaUpgrade).writeU8(2).writeU8(0).writeU32(1000), ofClass<PurchasePrompt>()},
    };
    for (const auto& [reply, shown] : replies) {
        push(reply);
        EXPECT_TRUE(sees(shown));
    }
    // A refusal still tells the true crystals.
    push(Packet(msg::SpaUpgrade).writeU8(3).writeU8(0).writeU32(1234));
    EXPECT_EQ(g_pMyInfo->crystals, 1234U);
}

TEST_F(SpaTest, ACutShortOrImpossibleReplyChangesNothing) {
    openSpa();
    push(clockAt(11, 30, 0));
    EXPECT_EQ(countdown(), "00 : 29 : 59");  // the frame that shows it has counted already
    // An hour of 99, a negative hour and a message that ends after the hour must all leave the
    // running countdown alone.
    for (const Packet& clock : {clockAt(99, 0, 0), clockAt(-1, 0, 0),
                                Packet(msg::ServerClock).writeU32(0).writeU32(0).writeU32(0).writeU32(14)}) {
        push(clock);
    }
    EXPECT_EQ(countdown(), "00 : 29 : 59");

    // The spring is opened first so that a wrongly accepted message would show: the second one
    // below would close it and set level 7.
    push(spaState(false, 0, true));
    const std::uint32_t crystals = g_pMyInfo->crystals;
    const std::size_t staminaRequests = sent(msg::Stamina).size();
    // Three of these end before their last field, so nothing may be taken over from the fields
    // that did arrive. The other is complete but has a level beyond the last.
    const Packet ignored[] = {
        Packet(msg::SpaState).writeU8(0).writeU8(0),
        spaState(false, 7, false),
        Packet(msg::SpaBathe).writeU8(0).writeU32(120),
        Packet(msg::SpaUpgrade).writeU8(0).writeU8(1),
    };
    for (const Packet& reply : ignored) push(reply);
    EXPECT_TRUE(spa().isOpen);
    EXPECT_EQ(spa().level, 0);
    EXPECT_EQ(g_pMyInfo->crystals, crystals);
    EXPECT_EQ(sent(msg::Stamina).size(), staminaRequests);
    EXPECT_FALSE(sees(textKey("spa_use", 0)));

    // A level that cannot be is not taken, though the crystals are; extra bytes after the fields are no harm.
    push(Packet(msg::SpaUpgrade).writeU8(0).writeU8(9).writeU32(crystals - 5));
    EXPECT_EQ(spa().level, 0);
    EXPECT_EQ(g_pMyInfo->crystals, crystals - 5);
    push(spaState(false, 1, true).writeU32(5));
    EXPECT_EQ(spa().level, 1);
    EXPECT_TRUE(sees(tag(kFirstSceneryOfLevel[1])));
}

TEST_F(SpaTest, TheServerClockMattersOnlyToAnOpenScreen) {
    const std::size_t before = sent(msg::ServerClock).size();
    push(clockAt(14, 0, 0));
    EXPECT_EQ(sent(msg::ServerClock).size(), before);
    // Learning that the spring is closed makes the client ask for the time once, even with no spa
    // screen open. The clock message itself prompts no request.
    push(spaState(false, 0, false));
    EXPECT_EQ(sent(msg::ServerClock).size(), before + 1);
    // The marker needs both conditions: the spring is open and the bath not yet taken. The three
    // states pushed here try closed, open but bathed, and open and free.
    EXPECT_FALSE(g_pGameInfo->spaMark || seesMark());
    push(spaState(true, 0, true));
    EXPECT_FALSE(seesMark());
    push(spaState(false, 0, true));
    EXPECT_TRUE(g_pGameInfo->spaMark && seesMark());
}

TEST_F(SpaTest, TheManagerLeavesTheScreenToItsParent) {
    openSpa();
    // The screen belongs to its parent node, so it must stay and still close properly after its
    // manager is gone.
    CSingleton<CSpaMgr>::destroy();
    step();
    EXPECT_TRUE(sees<CLayerSpa>());
    leave();
    EXPECT_TRUE(sees<LayerSheJiao>());
}

TEST(SpaRulesTest, TheNextPeriodStartsAtNoonOrAtSix) {
    // At 20:15:30 the next start is noon of the following day, 15 hours, 44 minutes and 30 seconds
    // away. Hours 13 and 19 already count to the next period. Within an opening hour the result
    // can be negative, as 12:10 shows with -600.
    const std::pair<ServerClock, int> cases[] = {
        {{11, 30, 0}, 1800},     {{14, 0, 0}, 14400},    {{20, 15, 30}, 15 * 3600 + 44 * 60 + 30},
        {{12, 10, 0}, -600},     {{18, 0, 0}, -21600},   {{0, 0, 0}, 43200},
        {{19, 0, 0}, 17 * 3600}, {{13, 0, 0}, 5 * 3600},
    };
    for (const auto& [clock, seconds] : cases) {
        EXPECT_EQ(secondsToNextSpaPeriod(clock), seconds) << clock.hour << ":" << clock.minute;
    }
}

// A finished bath shows the last pose whatever the count, which is back at 0 after the claim.
TEST(SpaRulesTest, TheGirlsPoseFollowsTheTaps) {
    EXPECT_EQ(girlPose(false, 0), "touch_1");
    EXPECT_EQ(girlPose(false, 2), "touch_2");
    EXPECT_EQ(girlPose(false, 3), "touch_3");
    EXPECT_EQ(girlPose(true, 0), "touch_3");
}

}  // namespace
}  // namespace kavo::test
