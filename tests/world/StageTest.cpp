/*
 * Plays the story map through its screens: chapter, group, stage list, stage detail, then a battle
 * or a sweep. The tests set up an account on the test server, tap as a player would and compare
 * the client's copy in g_pMyInfo with the account, the tables and the requests sent. Where a
 * refusal or an odd answer is needed, a reply is forced before the tap that asks for it. Two
 * helpers, the drop strip and the typewriter text, are also tested without playing a stage.
 */
#include <algorithm>
#include <set>

#include "battle/BattleStart.h"
#include "battle/figures/CSixPoly.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"
#include "core/data/tables/Levels.h"
#include "core/net/Requests.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
#include "roster/detail/CLayerDetailDlg.h"
#include "scene/Director.h"
#include "shop/prompts/CLayerBuyBagDlg.h"
#include "shop/prompts/CLayerBuyTiliDlg.h"
#include "ui/overlays/BusyCircle.h"
#include "ui/widgets/CAvtIcon.h"
#include "widgets/TableView.h"
#include "world/DropStrip.h"
#include "world/MapFixture.h"
#include "world/stage/StoryPage.h"
#include "world/stage/SweepPanel.h"

namespace kavo::test {
namespace {

// A query only describes what to look for and is matched anew at each use, so these can be built
// before any scene exists.
const Query kBack = button("map/map_back.png");
const Query kStart = button("map/map_list_twocopies_start.png");
const Query kDare = button("map/mapquest/map_dare.png");
const Query kSweep = button("map/mapquest/map_saodang.png");
const Query kSweepOk = button("map/mapquest/map_wanchengsaodang.png");
const Query kTapToBegin = picture("login/touch_to_start.png");
constexpr Point kMiddle{240, 400};

class StageTest : public MapFixture {
protected:
    // Removes the unit from the client's copy only; the server's account keeps it. The refusals
    // that follow are therefore decided without asking the server.
    static void emptyATeamSlot() {
        std::erase_if(g_pMyInfo->units, [](const ObjectUnitInfo& unit) { return unit.teamSlot == 3; });
    }

    // Expects the stage detail to be open, and returns once the story page is ready to be tapped.
    void openStoryPage() {
        tap(kDare);
        waitFor(kTapToBegin);
    }
};

TEST_F(StageTest, AStageIsFoughtAndTheListComesBackWithItsStars) {
    openMapAfter(3007);
    // Copied before the fight, because g_pMyInfo is updated in place when the results arrive.
    const std::uint32_t gold = g_pMyInfo->gold;
    const std::uint32_t stamina = g_pMyInfo->stamina;
    openChapter(3);
    openGroup(302);
    EXPECT_LT(centerOf(stageName(3008)).y, centerOf(stageName(3007)).y);
    EXPECT_FALSE(sees(stageName(3009)));
    EXPECT_EQ(count(picture("map/mapquest/map_star.png")), 6u);
    openDetail(3008);
    tap(kDare);
    // Results that arrive during the fade must not make the map forget which battle it is.
    sendRequest(msg::MapResults);

    waitForState(StateId::Combat);
    EXPECT_EQ(g_nCombatMapID, 3008);
    winBattle();

    // The name must be found inside the stage list, which proves that the player is back there and
    // that the win has opened the next stage.
    waitFor(stageName(3009).in<CLayerMapQuest>());
    stepSeconds(0.6f);
    screenshot("stage_list");
    // The six stars of the stages already won stay, and 3008 adds as many as the server recorded
    // for this fight.
    EXPECT_EQ(count(picture("map/mapquest/map_star.png")), 6u + account().mapStars.at(3008));
    EXPECT_GT(g_pMyInfo->gold, gold);
    EXPECT_EQ(g_pMyInfo->stamina, stamina - GetDituName(3008)->stamina);

    tap(kBack);
    waitFor(button(302).in<CMapDetail>());
    EXPECT_FALSE(sees<CLayerMapQuest>());
}

TEST_F(StageTest, WithoutStaminaNoBattleStarts) {
    // Two points are less than the stage costs. The client still sends the request, and the prompt
    // to buy stamina follows it.
    openMapAfter(3007, [](server::Account& account) { account.stamina = 2; });
    openChapter(3);
    openGroup(302);
    tap(kStart.nth(1));
    waitFor<CLayerBuyTiliDlg>();
    EXPECT_EQ(sent(msg::BattleStart).at(0).readU32(), 3007u);
    // Two more seconds give a wrongly started battle time to replace the list.
    stepSeconds(2);
    EXPECT_TRUE(sees<CLayerMapQuest>());
}

TEST_F(StageTest, TheDetailExplainsWhileAFingerRestsAndGivesWayToTheList) {
    openMapAfter(4010);
    openStage(4010);
    screenshot("stage_detail");
    EXPECT_EQ(count(picture("map/mapquest/map_star1.png")), 3u);

    // A tap presses and releases at once, so the touch is sent in two halves to look at the screen
    // in between.
    TouchDispatcher& touches = Director::instance().touches();
    for (const auto& [point, shown] : {std::pair{Point(87, 585), ofClass<CSixPoly>()},
                                       {Point(406, 552), picture("map/mapquest/interface_shuoming.png")}}) {
        touches.touchBegan(point);
        EXPECT_TRUE(sees(shown));
        screenshot("stage_hold" + std::to_string(static_cast<int>(point.x)));
        touches.touchEnded(point);
        EXPECT_FALSE(sees(shown));
    }

    tap(kBack);
    stepSeconds(0.7f);
    // Opening a second stage from the same list shows that the detail really gave way, and the
    // request must then name 4006 and not the stage viewed first.
    openDetail(4006);
    tap(kDare);
    EXPECT_EQ(sent(msg::BattleStart).at(0).readU32(), 4006u);
}

TEST_F(StageTest, ATapOnADropShowsWhatItIs) {
    openMapAfter(4010);
    openStage(4009);
    tap(Point(357, 416));
    // The equipment dialog is taken away by hand so that it does not lie over the next tap.
    waitFor<HeroWeaponOperate>().removeFromParent();
    tap(Point(230, 416));
    waitFor<CLayerDetailDlg>();
}

TEST_F(StageTest, TheDropStripShowsTheFirstDropsThatItCanDraw) {
    using enum DropKind;
    openMapAfter(1005);
    const auto strip = [this](std::vector<itemlootinfo> drops) {
        return node(
            *show(DropStrip::create(&scene(), {.drops = std::move(drops)}, {.firstSlot = {100, 400}, .pitch = 100})));
    };
    const Query frame = picture("map/mapquest/map_bg2.png");
    // The same unit is drawn with two frame pictures when its last value is 0 and with one when it
    // is 1.
    EXPECT_EQ(count(frame.in(strip({{10001, Unit, 1, 0}}))), 2u);
    EXPECT_EQ(count(frame.in(strip({{10001, Unit, 1, 1}}))), 1u);

    const Query full = strip({{77, Unit, 1, 1},
                              {77, Equipment, 1, 1},
                              {1, Beast, 1, 1},
                              {810009, Fragment, 1, 1},
                              {0, Souls, 5, 1},
                              {10001, Unit, 1, 1}});
    EXPECT_EQ(count(ofClass<CAvtIcon>().in(full)), 1u);
    // Slots start at x = 100 and lie 100 apart, so x = 200 is the second slot. Of the four drops
    // listed ahead of the souls just one took a place; those that cannot be drawn leave no gap.
    EXPECT_EQ(centerOf(picture("etc/hun.png").in(full)), Point(200, 400));
}

TEST_F(StageTest, AnIncompletePartyClosesTheListAndLeavesTheChapterUsable) {
    openMapAfter(3007);
    openStage(3008);
    emptyATeamSlot();
    tap(kDare);
    EXPECT_TRUE(sees("team not enough knight error : CLayerMapQuest::GameStartClick"));
    // Opening the group again works only if the refusal closed the list and left the chapter page
    // responsive. The second attempt uses the list's own start button, which has a separate check
    // and message.
    openGroup(302);
    tap(kStart.nth(0));
    EXPECT_TRUE(sees("team not enough knight error : CLayerMapQuest::onEnterMapClick"));
    EXPECT_FALSE(sees<CLayerMapQuest>());
    EXPECT_TRUE(sent(msg::BattleStart).empty());
}

TEST_F(StageTest, AGroupNotYetReachedListsNoStage) {
    openMapAfter(3007);
    // The list is filled directly, since a group of chapter 13 cannot be reached by taps when the
    // map ends shortly after 3007.
    show(CLayerMapQuest::create())->additemByMapid(groupKeyOfId(1301));
    EXPECT_FALSE(sees(ofClass<TableViewCell>().in<CLayerMapQuest>()));
}

TEST(TypewriterTest, NeverEndsInsideACharacter) {
    // These characters take three bytes each in UTF-8, so the text may be cut after byte 3, 6 or
    // 9. With the one-byte "a" in front, the allowed places move to 1, 4 and 7.
    EXPECT_EQ(typedPart("勇者の道", 0.11f), "勇者");
    EXPECT_EQ(typedPart("a勇者", 0.06f), "a");
    EXPECT_EQ(typedPart("short", 9), "short");
}

TEST_F(StageTest, ANewBossIsIntroducedByItsStory) {
    openMapAfter(1014);
    openStage(1015);
    tap(kDare);
    stepSeconds(1);
    // A tap one second into the story sends nothing; the battle is asked for only by a tap made
    // after the whole text is shown.
    tap(kMiddle);
    EXPECT_TRUE(sent(msg::BattleStart).empty());
    waitFor(text(GetDituName(1015)->story));
    screenshot("stage_story");

    // A forced reply answers one request. Code 5 leaves the story page open, and the busy circle
    // must be gone or the next tap could not try again. Code 2 closes the page with a message. The
    // last attempt has no forced reply and reaches the battle.
    server().forceReply(Packet(msg::BattleStart).writeU8(5));
    tap(kMiddle);
    EXPECT_TRUE(sees<StoryPage>());
    EXPECT_FALSE(BusyCircle::current());
    server().forceReply(Packet(msg::BattleStart).writeU8(2));
    tap(kMiddle);
    EXPECT_TRUE(sees("VRKNNOMAP"));
    EXPECT_FALSE(sees<StoryPage>());

    openStoryPage();
    tap(kMiddle);
    waitForState(StateId::Combat);
}

TEST_F(StageTest, TheStoryPageDoesNotTrapAnIncompleteParty) {
    openMapAfter(1014);
    openStage(1015);
    openStoryPage();
    // The slot is emptied only after the story page has opened, so the check made on the final tap
    // is the one under test.
    emptyATeamSlot();
    tap(kMiddle);
    EXPECT_TRUE(sees(text("VRKN")));
    EXPECT_FALSE(sees<StoryPage>());
}

TEST_F(StageTest, AThreeStarStageIsSwept) {
    openMapAfter(3007);
    const Mapdiaoluounit& stage = *GetDituName(3006);
    const std::uint32_t gold = g_pMyInfo->gold;
    const std::uint32_t stamina = g_pMyInfo->stamina;
    openStage(stage.mapId);
    tap(kSweep);
    EXPECT_TRUE(sees("Battle 1"));
    EXPECT_FALSE(sees("Battle 2"));
    // The full bar sets off the stage list's own pair of effects, which it made once.
    stepSeconds(0.3f);
    EXPECT_EQ(shownMovements(waitFor<CLayerMapQuest>()).size(), 2U);
    // By now all three battles are listed, but the sweep is not over: neither the closing button
    // nor the way back is offered yet.
    stepSeconds(3.5f);
    EXPECT_TRUE(sees("Battle 3"));
    EXPECT_FALSE(sees(kSweepOk));
    EXPECT_FALSE(sees(kBack));
    // A tap on the bar during the sweep must not take the player away from the panel.
    tapBar(LAYER_LOBBY);
    waitFor(kSweepOk);
    screenshot("stage_sweep");

    tap(kSweepOk);
    EXPECT_TRUE(sees(kDare));
    // One sweep is three battles, so both the gold won and the stamina spent are three times the
    // stage's values.
    EXPECT_EQ(g_pMyInfo->gold, gold + 3 * stage.gold);
    EXPECT_EQ(g_pMyInfo->stamina, stamina - 3 * stage.stamina);
    // The client's lists must match the account once the panel is closed, whatever happened to
    // drop.
    EXPECT_EQ(g_pMyInfo->units.size(), account().units.size());
    EXPECT_EQ(g_pMyInfo->weapons.size(), account().weapons.size());
}

TEST_F(StageTest, AWarSoulWonBySweepingHasTheLevelThatTheDropsShow) {
    // Enough stamina for up to ten sweeps, each of which costs three times the stage's price.
    openMapAfter(3007, [](server::Account& account) { account.stamina = 999; });
    const Mapdiaoluounit& stage = *GetDituName(3006);
    const itemlootinfo* drop = findRow(stage.drops, &itemlootinfo::kind, DropKind::Unit);
    ASSERT_NE(drop, nullptr);
    const std::uint32_t shownLevel =
        UnitTransformExp(droppedUnitExp(stage), GetUnitInfoByid(drop->id)->base.quality).level;
    // At level 1 the test would prove nothing, because a unit that ignored the experience of the
    // drop would pass too.
    ASSERT_GT(shownLevel, 1u);
    openStage(stage.mapId);

    // New units are told apart by uid, since the player may already own one with the same unit id.
    std::set<std::uint32_t> known;
    for (const ObjectUnitInfo& unit : g_pMyInfo->units) known.insert(unit.uid);
    const auto won = [&known] {
        std::vector<ObjectUnitInfo> units;
        std::ranges::copy_if(g_pMyInfo->units, std::back_inserter(units),
                             [&known](const ObjectUnitInfo& unit) { return !known.contains(unit.uid); });
        return units;
    };
    // A unit drops three times in ten.
    for (int sweep = 0; sweep < 10 && won().empty(); ++sweep) {
        tap(kSweep);
        tapBar(LAYER_LOBBY);
        waitFor(kSweepOk);
        tap(kSweepOk);
        step(2);
    }
    ASSERT_FALSE(won().empty());
    for (const ObjectUnitInfo& unit : won()) {
        EXPECT_EQ(unit.base.unitId, drop->id);
        EXPECT_EQ(UnitTransformExp(unit.exp, unit.base.quality).level, shownLevel);
    }
}

TEST_F(StageTest, ASweepIsRefusedWithTheReason) {
    openMapAfter(3007, [](server::Account& account) { account.mapStars[3007] = 2; });
    openStage(3007);
    tap(kSweep);
    EXPECT_TRUE(sees(textKey("msg_saodang_sanxing")));

    // Each edit removes or outranks the previous reason. With three stars the missing stamina is
    // reported; stamina is still 0 when the capacity is cut to 1, so the full bag is reported
    // ahead of it.
    editAccount([](server::Account& account) {
        account.mapStars[3007] = 3;
        account.stamina = 0;
    });
    tap(kSweep);
    waitFor<CLayerBuyTiliDlg>().removeFromParent();
    editAccount([](server::Account& account) { account.soulCapacity = 1; });
    tap(kSweep);
    EXPECT_TRUE(sees<CLayerBuyBagDlg>());
    EXPECT_FALSE(sees<SweepPanel>());
}

TEST_F(StageTest, ASweepNamesOnlyWhatTheTablesKnowAndEndsEvenWithoutAPass) {
    using Ids = std::vector<std::uint32_t>;
    openMapAfter(3007);
    openStage(3007);
    // Forgets the requests made while the map was opened, so that the counts below cover the sweep
    // alone.
    server().forgetRequests();
    Packet reply = Packet(msg::Sweep).writeU8(0).writeU32(0).writeU8(200);
    // Id 77 is in no table and stands once among the units, the fragments and the stones. It must
    // vanish from the text without leaving a gap or a comma.
    reply << std::array{11, 22, 0} << std::array{2, 77, 0, 10009, 0};
    reply.writeU32(0).writeList<std::uint32_t>(Ids{77, 810009}).writeList<std::uint32_t>(Ids{70011, 77}).writeU32(9);
    server().forceReply(reply);
    tap(kSweep);
    EXPECT_EQ(textOf(textWith("Battle 1")),
              "Battle 1 won!\nExperience: 11\nGold: 22\nWar souls: " + g_tables.unit(10009)->name + "\nFragments: " +
                  getFragByid(810009).name + "\nRune stones: " + GetStoneByid(70011)->name + "2\nSouls: 9\n");
    tap(kSweepOk);
    EXPECT_EQ(sent(msg::UnitList).size(), 1u);
    // No weapon was won, so only the unit list is fetched again.
    EXPECT_TRUE(sent(msg::WeaponList).empty());

    // A reply that contains no battle must still bring the closing button, or the panel could not
    // be left.
    server().forceReply(Packet(msg::Sweep).writeU8(0).writeU32(0).writeU8(0));
    tap(kSweep);
    EXPECT_FALSE(sees("Battle 1"));
    tap(kSweepOk);
    EXPECT_FALSE(sees<SweepPanel>());
}

}  // namespace
}  // namespace kavo::test
