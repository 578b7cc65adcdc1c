/*
 * Plays the activity screens against the test's server, from the map through the choice of
 * activity, difficulty and stage to the battle, with purchases and refusals on the way. Each
 * fixture helper expects the screen that the one before it left: openActivity, then start, then
 * enterStage, which calls start itself. Results are read from labels, pictures, sent messages and
 * the game's globals. A reply is either forced, which answers a coming request, or pushed, which
 * arrives without one.
 */
#include "battle/BattleStart.h"
#include "battle/figures/CSixPoly.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
#include "render/Label.h"
#include "roster/detail/CLayerDetailDlg.h"
#include "scene/Director.h"
#include "support/LongRun.h"
#include "ui/layout/FindWidget.h"
#include "ui/widgets/CAvtIcon.h"
#include "world/CLayerIntroDlg.h"
#include "world/MapFixture.h"
#include "world/activity/ActivityState.h"
#include "world/activity/CLayerActivity.h"
#include "world/activity/CLayerActivityEnter.h"
#include "world/activity/CLayerBuyCount.h"
#include "world/activity/CLayerList.h"
#include "world/activity/ClayerActivityDetail.h"

namespace kavo::test {
namespace {

using Choice = ClayerActivityDetail;
using Entry = CLayerActivityEnter;

// A query only describes what to look for and is resolved when it is used, so these can be built
// before any scene exists.
const Query kLock = picture("map/map1/map_lock.png");
const Query kFight = button(Entry::kStartButton).in<Entry>();
const Query kBuyAttack = button(Entry::kBuyAttackButton);
const Query kBuyDefence = button(Entry::kBuyDefenceButton);
const Query kAddChallenge = button(Entry::kAddChallengeButton);

// A leading 0 marks success and is followed by the numbers; a refusal is its non-zero code alone.
Packet countReply(MessageId id, int left, int bought) {
    return Packet(id).writeU8(0).writeU32(left).writeU32(bought);
}

class ActivityTest : public MapFixture {
protected:
    // With three stars on so many stages of one difficulty.
    void openActivity(int type, std::uint32_t difficulty = 1, std::uint32_t cleared = 0) {
        // Types count from 0 but map codes from 1, hence type + 1. The stars have to be on the
        // account before the map opens, so they are set in the callback.
        openMapAfter(3007, [=](server::Account& account) {
            for (std::uint32_t stage = 1; stage <= cleared; ++stage) {
                account.mapStars[activityMapId(activityMapCode(type + 1, difficulty), stage)] = 3;
            }
        });
        // The map's button leads to today's activity only; the others are entered by a direct
        // call.
        if (type == map().todaysActivity()) {
            tap(button(CLayerMap::kActivityButton));
        } else {
            map().EnterActivityByType(type);
        }
        step(2);
        tap(picture(formatText("activity/map_nandu_%d.png", difficulty)));
    }

    void start() {
        // Which of the two buttons the screen offers depends on the progress, so the one that is
        // visible is tapped.
        const Query resume = button(CLayerActivity::kContinueButton).in<CLayerActivity>();
        tap(sees(resume) ? resume : button(CLayerActivity::kStartButton).in<CLayerActivity>());
        step(2);
    }

    // Needs the activity's screen in front, since it goes through the map choice; the wait lets
    // the entry screen come up.
    void enterStage(int stage) {
        start();
        tap(button(stage).in<Choice>());
        stepSeconds(0.4f);
    }

    std::string label(int wanted, const Query& screen) { return widget<Label>(waitFor(screen), wanted)->getString(); }
    std::string entryLabel(int wanted) { return label(wanted, ofClass<Entry>()); }
    std::string challengesLeft(int stage) { return label(Choice::kCountLabelBase + stage, ofClass<Choice>()); }
};

TEST_F(ActivityTest, BoughtBuffsReachTheBattleAndTheMapChoiceComesBack) {
    // Three stars on each of two stages make the 6 stars below, and stage 3 is the next one open.
    openActivity(kAncientTomb, 2, 2);
    screenshot("activity");
    EXPECT_EQ(label(CLayerActivity::kProgressLabel, ofClass<CLayerActivity>()), "Old Tomb 2");
    EXPECT_EQ(label(CLayerActivity::kStarsLabel, ofClass<CLayerActivity>()), "6");
    enterStage(3);
    EXPECT_EQ(entryLabel(Entry::kAttackLabel), "1%");
    EXPECT_EQ(entryLabel(Entry::kOwnedStonesLabel), "") << "the stones are shown by the money reply";

    const std::uint32_t stones = g_pMyInfo->skillStones;
    // From 1% two purchases lead to 3% in attack, and one leads to 2% in defence. The three
    // together cost 60 stones.
    tap(kBuyAttack);
    tap(kBuyAttack);
    tap(kBuyDefence);
    stepSeconds(1);
    screenshot("activity_entry");
    EXPECT_EQ(entryLabel(Entry::kAttackLabel), "3%");
    EXPECT_EQ(entryLabel(Entry::kDefenceLabel), "2%");
    EXPECT_EQ(entryLabel(Entry::kOwnedStonesLabel), std::to_string(stones - 60));

    tap(kFight);
    // The battle takes the percentage as a factor: 3% becomes 1.03.
    EXPECT_FLOAT_EQ(g_fPlayerEnhanceRate[kAttack], 1.03f);
    EXPECT_FLOAT_EQ(g_fPlayerEnhanceRate[kMagicDefence], 1.02f);
    winBattle();

    waitFor(text("Old Tomb 4").in(button(4)));
    stepSeconds(1);
    screenshot("activity_stages");
    // Winning stage 3 opens stage 4, which leaves 5, 6 and 7 locked. The fight used one of the
    // three challenges of stage 3 and none of stage 2.
    EXPECT_EQ(count(kLock), 3u);
    EXPECT_TRUE(sees(picture("map/map_new.png").in(button(4))));
    EXPECT_EQ(challengesLeft(2), "3");
    EXPECT_EQ(challengesLeft(3), "2");
    tap(button(4).in<Choice>());
    // The bought attack carries over to the next stage.
    EXPECT_EQ(entryLabel(Entry::kAttackLabel), "3%");
}

TEST_F(ActivityTest, TheRescueBuysTimeUpToItsCap) {
    openActivity(kRescue, 1, 5);
    enterStage(1);
    EXPECT_EQ(entryLabel(Entry::kAttackLabel), "2");
    EXPECT_TRUE(sees(textKey("shijian", 5, 20)));
    screenshot("activity_rescue");
    // The time grows from 5:20, which is 320 seconds, to 6:10, which is 370, and the last taps
    // meet the cap's tip. The battle at the end gets the same 370 seconds.
    for (int purchase = 0; purchase < 6; ++purchase) tap(kBuyDefence);
    EXPECT_TRUE(sees(textKey("qianghuashangxian")));
    EXPECT_TRUE(sees(textKey("shijian", 6, 10)));

    // A value of 60 is held down to 7 for the rescue, but shown as it stands for type 200.
    push(Packet(msg::BuyActivityAttack).writeU8(0).writeU8(kRescue).writeU8(0).writeU32(60));
    EXPECT_EQ(entryLabel(Entry::kAttackLabel), "7");
    push(Packet(msg::BuyActivityAttack).writeU8(0).writeU8(200).writeU8(0).writeU32(60));
    EXPECT_EQ(entryLabel(Entry::kAttackLabel), "60");

    // Purchases in quick succession start the one effect again rather than pile effects up.
    for (int reply = 0; reply < 50; ++reply) {
        // The replies go to the server without a step between them, so that the single step below
        // handles them together.
        server().push(Packet(msg::BuyActivityDefence).writeU8(0).writeU8(kRescue).writeU8(0).writeU32(10));
    }
    step();
    EXPECT_EQ(std::ranges::count(shownMovements(waitFor<Entry>()), "tianfufenpei_eft"), 1);
    stepSeconds(3);
    EXPECT_EQ(std::ranges::count(shownMovements(waitFor<Entry>()), "tianfufenpei_eft"), 0);
    tap(kFight);
    EXPECT_EQ(g_nCombatTimeLimit, 370u);
}

TEST_F(ActivityTest, EveryActivityOpensWithItsRulesAndCelebratesItsLastStage) {
    openActivity(kSwordTemple, 3, 7);
    start();
    EXPECT_TRUE(heard("music/chenggong.mp3"));
    // With all seven stages cleared there is no next one to mark as new.
    EXPECT_FALSE(sees(picture("map/map_new.png").in<Choice>()));
    stepSeconds(0.6f);
    screenshot("activity_cleared");
    tap(button(Choice::kCloseButton));
    // The first fanfare has to be forgotten, or the check that the second visit is silent would
    // find it.
    forgetSounds();
    start();
    EXPECT_FALSE(heard("music/chenggong.mp3"));

    for (int type = 0; type < kActivityTypes; ++type) {
        // The previous screen goes first, so that the queries below match only the new one.
        waitFor<CLayerActivity>().removeFromParent();
        map().EnterActivityByType(type);
        step(2);
        tap(button(CLayerActivity::kRulesButton).in<CLayerActivity>());
        if (type == kRescue) screenshot("activity_rules");
        tap(button("etc/guanbi.png").in<CLayerIntroDlg>());
        enterStage(1);
        // A newly entered screen starts at difficulty 1, although the test began on 3, and the
        // request opens with the id of the map.
        EXPECT_EQ(sent(msg::MapChallenges).back().readU32(), activityMapId(activityMapCode(type + 1, 1), 1));
    }
}

TEST_F(ActivityTest, TheScheduleTheRewardsAndTheEnemyCanBeLookedAt) {
    openActivity(kAncientTomb);
    EXPECT_TRUE(sees(textKey("zanwujindu")));
    tap(button(CLayerActivity::kScheduleButton).in<CLayerActivity>());
    screenshot("activity_schedule");
    tap(button("etc/main_back.png").in<CLayerList>());
    tap(Point(296, 344));
    waitFor<CLayerDetailDlg>().removeFromParent();
    enterStage(1);
    tap(Point(360, 370));
    waitFor<HeroWeaponOperate>().removeFromParent();

    constexpr Point kHead{87, 585};
    TouchDispatcher& touches = Director::instance().touches();
    // The touch is sent by hand because a tap would also end it, and the pop-up lives only while
    // the finger rests on the head: sliding 153 to the right hides it, and coming back shows it
    // again.
    touches.touchBegan(kHead);
    EXPECT_TRUE(sees<CSixPoly>());
    touches.touchMoved({240, 585});
    EXPECT_FALSE(sees<CSixPoly>());
    touches.touchMoved(kHead);
    EXPECT_TRUE(sees<CSixPoly>());
    touches.touchEnded(kHead);
    EXPECT_FALSE(sees<CSixPoly>());
}

// A server that repeats the entry reply brings one map choice, which still leads to a stage.
TEST_F(ActivityTest, ARepeatedEntryReplyOpensOneMapChoice) {
    openActivity(kAncientTomb);
    start();
    waitFor<Choice>();
    // The first reply has already opened a map choice; the repeats are queued up and then handled
    // in one step.
    for (int reply = 0; reply < (isLongRun() ? 20'000 : 2'000); ++reply) {
        server().push(Packet(msg::EnterActivity).writeU8(0).writeU8(kAncientTomb).writeU8(0));
    }
    step();
    EXPECT_EQ(count(ofClass<Choice>()), 1u);
    tap(button(1).in<Choice>());
    waitFor<Entry>();
}

TEST_F(ActivityTest, TwoChallengesAreBoughtEachAtItsOwnPrice) {
    openActivity(kAncientTomb);
    enterStage(1);
    // While challenges are left, the button gives a tip instead of an offer.
    tap(kAddChallenge);
    EXPECT_TRUE(sees(textKey("lead_get_buyfail")));
    stepSeconds(3);

    push(countReply(msg::MapChallenges, 0, 0));
    const std::uint32_t crystals = g_pMyInfo->crystals;
    // Each row is the number of purchases still possible and the price of the next: 30, then 60,
    // which adds up to the 90 crystals checked below.
    for (const auto& [left, price] : {std::pair{"2", "30"}, {"1", "60"}}) {
        tap(kAddChallenge);
        EXPECT_EQ(label(CLayerBuyCount::kCountLabel, ofClass<CLayerBuyCount>()), left);
        EXPECT_EQ(label(CLayerBuyCount::kPriceLabel, ofClass<CLayerBuyCount>()), price);
        screenshot("activity_buy");
        tap(button(CLayerBuyCount::kOkButton).in<CLayerBuyCount>());
        step();
    }
    EXPECT_EQ(g_pMyInfo->crystals, crystals - 90);
    // The pushed zero changed only what the client showed. The server still had 3 challenges, and
    // the two bought ones make 5.
    EXPECT_EQ(challengesLeft(1), "5");

    // With 9 already bought no purchase is left, so no offer opens.
    push(countReply(msg::MapChallenges, 0, 9));
    tap(kAddChallenge);
    EXPECT_FALSE(sees<CLayerBuyCount>());
}

// The offer belongs to the map chosen last, whichever map choice it was chosen on, until a count replaces it.
TEST_F(ActivityTest, TheOfferOutlastsItsMapChoice) {
    openActivity(kAncientTomb);
    enterStage(1);
    push(countReply(msg::MapChallenges, 0, 0));
    tap(button(Entry::kCloseButton).in<Entry>());
    tap(button(Choice::kCloseButton).in<Choice>());
    waitUntilGone<Choice>();

    start();
    // A refusal carries no numbers, so nothing replaces the pushed 0 and 0, and the offer still
    // reads 2 purchases at 30.
    server().forceReply(Packet(msg::MapChallenges).writeU8(1));
    tap(button(1).in<Choice>());
    stepSeconds(0.4f);
    tap(kAddChallenge);
    EXPECT_EQ(label(CLayerBuyCount::kCountLabel, ofClass<CLayerBuyCount>()), "2");
    EXPECT_EQ(label(CLayerBuyCount::kPriceLabel, ofClass<CLayerBuyCount>()), "30");
}

TEST_F(ActivityTest, ARefusedCountUsesUpItsStageAndASurplusOneIsIgnored) {
    openActivity(kAncientTomb, 1, 7);
    // The map choice asks for the counts of its seven stages in order, and a reply names no stage.
    // The refusal must therefore use up stage 1, or the 9 would land there instead of on stage 2.
    server().forceReply(Packet(msg::MapChallenges).writeU8(1));
    server().forceReply(countReply(msg::MapChallenges, 9, 0));
    start();
    // All seven requests are answered by now, so this count belongs to no stage; stage 7 keeps its
    // 3.
    push(countReply(msg::MapChallenges, 8, 0));
    EXPECT_TRUE(sees(textKey("dlg_no_money")));
    EXPECT_EQ(challengesLeft(1), "");
    EXPECT_EQ(challengesLeft(2), "9");
    EXPECT_EQ(challengesLeft(7), "3");
}

TEST_F(ActivityTest, RefusalsAreExplained) {
    openActivity(kAncientTomb);
    // A refused entry leaves the activity's screen open, so the same button can be tapped again,
    // and after both refusals the normal reply lets the test go on.
    for (const auto& [code, tip] : {std::pair{1, "dengjibuzu"}, {2, "hunluobuzu"}}) {
        server().forceReply(Packet(msg::EnterActivity).writeU8(code));
        start();
        EXPECT_TRUE(sees(textKey(tip)));
    }
    enterStage(1);
    const std::tuple<MessageId, int, const char*> refusals[] = {
        {msg::BuyActivityAttack, 2, "gezhongmeiqian"},   {msg::BuyMapChallenge, 1, "lead_get_warrentcnt1"},
        {msg::BuyActivityDefence, 3, "gezhongmeiqian"},  {msg::BuyMapChallenge, 4, "lead_get_warrentcnt4"},
        {msg::BattleStart, 4, "lead_get_warrenterror4"}, {msg::BattleStart, 6, "lead_get_warrenterror6"},
    };
    // These refusals arrive without a request; the tip follows from the message and its code
    // alone.
    for (const auto& [id, code, tip] : refusals) {
        push(Packet(id).writeU8(code));
        EXPECT_TRUE(sees(textKey(tip)));
    }
}

TEST_F(ActivityTest, ListsOfAnyLengthAndContentAreSurvived) {
    openActivity(kAncientTomb, 3);
    // The list announces 1000 rows but carries nine, with a type and a difficulty that no screen
    // has.
    Packet overlong = Packet(msg::ActivityProgress).writeU32(0).writeU32(1000);
    for (int row = 0; row < 9; ++row) overlong.writeU8(200).writeU8(9).writeU32(77).writeU8(1).writeU32(5).writeU32(6);
    push(overlong);
    // Progress is held to six rows, and an empty list, at the end of the test, is filled up to
    // three.
    EXPECT_EQ(m_vecActivity.size(), 6u);
    EXPECT_EQ(count(picture("map/mapquest/map_bg2.png")), 2u);
    push(Packet(msg::EnterActivity).writeU8(0).writeU8(200).writeU8(9));
    step();
    EXPECT_FALSE(sees<Choice>());

    push(Packet(msg::ActivityProgress).writeU32(0).writeU32(0));
    start();
    // Without progress there is nothing to enter, so the button sends no request.
    EXPECT_TRUE(sent(msg::EnterActivity).empty());
    EXPECT_EQ(m_vecActivity.size(), 3u);
}

TEST_F(ActivityTest, TodaysActivityIsTheFirstOpenOneAndStaysWithoutOne) {
    openMapAfter(1005);
    // The count is passed apart from the pairs so that a list can announce more than it holds.
    const auto pushPairs = [this](std::uint32_t count, std::initializer_list<std::pair<int, int>> pairs) {
        Packet list = Packet(msg::OpenActivities).writeU32(count);
        for (const auto& [type, open] : pairs) list.writeU32(type).writeU32(open);
        push(list);
    };
    // Type 2 is closed, so the first open one is 5, not 6. The two lists after it have none open
    // and leave the 5 in place.
    pushPairs(3, {{2, 0}, {5, 1}, {6, 1}});
    EXPECT_EQ(map().todaysActivity(), 5);
    pushPairs(2, {{1, 0}, {4, 0}});
    pushPairs(1000, {{3, 0}});
    EXPECT_EQ(map().todaysActivity(), 5);
}

TEST_F(ActivityTest, TheRulesPopUpTakesEveryTouchAndShowsNothingForAnUnknownType) {
    openActivity(kAncientTomb);
    const Query start = button(CLayerActivity::kStartButton).in<CLayerActivity>();
    // Taken before the pop-up opens, so that the tap lands exactly where the covered start button
    // is.
    const Point under = centerOf(start);
    tap(button(CLayerActivity::kRulesButton).in<CLayerActivity>());
    tap(under);
    EXPECT_TRUE(sent(msg::EnterActivity).empty());
    EXPECT_TRUE(sees(textKey("gumutanxianguize").in<CLayerIntroDlg>()));

    for (const int unknown : {-1, 9}) {
        waitFor<CLayerIntroDlg>().removeFromParent();
        // Opened directly, because the activity's own button passes only its own type. The close
        // button must still be there, or the pop-up could not be left.
        openIntro(&waitFor<CLayerActivity>(), static_cast<IntroType>(unknown));
        EXPECT_FALSE(sees(ofClass<Label>().in<CLayerIntroDlg>()));
        EXPECT_TRUE(sees(button("etc/guanbi.png").in<CLayerIntroDlg>()));
    }
}

TEST_F(ActivityTest, APreviewClosesRanksButKeepsItsSlots) {
    openMapAfter(1005);
    const itemlootinfo drops[] = {{1, DropKind::Beast}, {10001, DropKind::Unit}, {10002, DropKind::Unit}};
    Node& parent = *show(Node::create());
    RewardPreview preview;
    // Two slots take the first two drops. The beast has no icon here, so unit 10001 moves up to x
    // = 100 and the slot at 200 stays empty; 10002 is not shown.
    preview.show(parent, drops, {Point(100, 400), Point(200, 400)}, RewardPreview::Rules::ActivityScreen);
    EXPECT_EQ(centerOf(ofClass<CAvtIcon>().in(parent)).x, 100);
    EXPECT_EQ(centerOf(picture("map/mapquest/map_bg2.png")).x, 200);
    // The index counts the drops as they were listed, not the icons on the screen: 0 is still the
    // beast and opens nothing, and 1 is the unit.
    preview.OnWeaponClick(&parent, 0);
    EXPECT_FALSE(sees<CLayerDetailDlg>());
    preview.OnWeaponClick(&parent, 1);
    EXPECT_TRUE(sees<CLayerDetailDlg>());

    // A fragment that the tables lack has no icon, and a short list fills only what it has.
    parent.removeAllChildren();
    const itemlootinfo unknownPiece[] = {{999'999, DropKind::Fragment}};
    preview.show(parent, unknownPiece, {Point(100, 400), Point(200, 400)}, RewardPreview::Rules::StageEntry);
    EXPECT_FALSE(sees(ofClass<CAvtIcon>().in(parent)));
    EXPECT_EQ(count(picture("map/mapquest/map_bg2.png").in(parent)), 2u);

    // A drop without an id: the activity screen leaves it out, the stage entry shows it as it stands.
    expectMissing("weaponicon/0.png");
    const itemlootinfo withoutId[] = {{0, DropKind::Equipment}, {10001, DropKind::Unit}};
    for (const auto& [rules, unitAt] :
         {std::pair{RewardPreview::Rules::ActivityScreen, 100.f}, {RewardPreview::Rules::StageEntry, 200.f}}) {
        // show adds to the parent, so the nodes of the previous rules have to go before the icons
        // and empty slots are counted.
        parent.removeAllChildren();
        preview.show(parent, withoutId, {Point(100, 400), Point(200, 400)}, rules);
        EXPECT_EQ(centerOf(ofClass<CAvtIcon>().in(parent)).x, unitAt);
        EXPECT_EQ(count(picture("map/mapquest/map_bg2.png").in(parent)),
                  rules == RewardPreview::Rules::StageEntry ? 0u : 1u);
    }
}

}  // namespace
}  // namespace kavo::test
