/*
 * Checks the world map on two levels: plain functions that classify map ids and work out story
 * progress are compared with tables, and the map screen is driven by taps, swipes and scripted
 * server replies. The screen tests first open the map at a chosen progress, then act, let time
 * pass in steps, and look at what is visible or which requests were sent. Returning from a battle
 * is imitated through the global g_nCombatMapID, which has to be set before the map layer is
 * entered. The last suite runs one guided walk twice, once for each of the first two story maps.
 */
#include "battle/BattleStart.h"
#include "core/net/Requests.h"
#include "ui/guide/CLayerLead.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/FindWidget.h"
#include "world/MapFixture.h"
#include "world/StoryProgress.h"
#include "world/dispatch/DispatchBonus.h"

namespace kavo::test {
namespace {

const Query kFinger = picture("map/finger.png");
const Query kNewMark = picture("map/map_new.png");
const Query kLeftArrow = tag(20021);
const Query kRightArrow = tag(20022);

class WorldMapTest : public MapFixture {
protected:
    // A positive dx leads to a lower page and a negative one to a higher page. The 0.3 seconds
    // pass before returning, so callers can check the page straight away.
    void swipe(float dx) {
        drag({240, 100}, {240 + dx, 100});
        stepSeconds(0.3f);
    }

    // Opens the map anew, as the main state does after a battle.
    void comeBackFrom(std::uint32_t mapId) {
        // Leaving for the lobby first makes the second ChangeLayer a real entry. The id is written
        // between the two, because the map reads it on opening; 0 stands for no battle.
        state().ChangeLayer(LAYER_LOBBY);
        step(2);
        g_nCombatMapID = static_cast<int>(mapId);
        state().ChangeLayer(LAYER_MAP);
    }
};

TEST(MapIdKindTest, TheRangesLeaveOutTheirRoundNumbers) {
    using enum MapIdKind;
    // The rows sit on both sides of each boundary: 1'000'000 is still Story while 1'000'001 is
    // Activity, and 7'999'999 is the last Activity id before 8'000'000 falls back to Story.
    const std::pair<std::uint32_t, MapIdKind> cases[] = {{0, None},
                                                         {7, WorldBoss},
                                                         {8, WorldBoss},
                                                         {9, Story},
                                                         {1'000'000, Story},
                                                         {1'000'001, Activity},
                                                         {7'999'999, Activity},
                                                         {8'000'000, Story},
                                                         {8'000'001, Cooperation},
                                                         {9'000'000, Story},
                                                         {9'000'001, Tower},
                                                         {9'999'999, Tower},
                                                         {10'001'000, Story},
                                                         {10'001'001, Elite}};
    for (const auto& [mapId, kind] : cases) EXPECT_EQ(GetMapIdKind(mapId), kind) << mapId;
}

TEST(DispatchBonusTest, GrowsWithTierLineAndStep) {
    EXPECT_EQ(g_dispatchBonus[0][0][0], (std::array<std::uint32_t, 3>{10'000, 10, 1}));
    EXPECT_EQ(g_dispatchBonus[2][2][19], (std::array<std::uint32_t, 3>{840'000, 840, 60}));
}

TEST_F(WorldMapTest, TheNewestResultDecidesWhatHasBeenReached) {
    struct Case {
        // The first two fields are the input, the others the expected answers; stages belongs to
        // the group named beside it. The bound is exclusive: 1002 lies in group 101, so the bound
        // is 102.
        std::uint32_t newest, stars, current, bound, group;
        std::vector<std::uint32_t> stages;
    };
    // Zero stars leave the player on the same map, so 1002 stays 1002, while a single star moves
    // on to 1003. Groups hold five maps, which is why 2006 opens group 202. Winning 1015 crosses
    // into chapter 2 at 2001. After 13035 the current map becomes 14001, yet the bound stays at
    // 1308, just past the last group of chapter 13.
    const Case cases[] = {
        {0, 0, 1001, 102, 101, {1001}},
        {1002, 0, 1002, 102, 101, {1001, 1002}},
        {1002, 1, 1003, 102, 101, {1001, 1002, 1003}},
        {2005, 3, 2006, 203, 202, {2006}},
        {1015, 2, 2001, 202, 201, {2001}},
        {1015, 0, 1015, 104, 201, {}},
        {13035, 3, 14001, 1308, 1307, {13031, 13032, 13033, 13034, 13035}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.newest);
        // A fresh player for each row keeps an earlier result, such as 2005, from deciding the
        // later row for 1015.
        CMyInfo player;
        player.insertMapRes(expected.newest, static_cast<std::uint8_t>(expected.stars));
        EXPECT_EQ(currentStoryMap(player), expected.current);
        EXPECT_EQ(reachedGroupBound(player), expected.bound);
        EXPECT_EQ(reachedStages(player, expected.group), expected.stages);
    }
}

TEST_F(WorldMapTest, OpensOnThePageOfTheProgressAndTurnsBySwipeAndArrow) {
    openMapAfter(7010);
    EXPECT_EQ(map().page(), 2);
    EXPECT_EQ(map().todaysActivity(), 2);
    EXPECT_TRUE(sees(kNewMark.in(chapter(7))));
    EXPECT_FALSE(sees(chapter(8)));
    screenshot("map_page2");

    // A drag of 30 is too short to turn the page; 120 is enough.
    swipe(30);
    EXPECT_EQ(map().page(), 2);
    EXPECT_EQ(count(kNewMark), 1u);
    EXPECT_EQ(count(kFinger), 1u);

    swipe(120);
    EXPECT_TRUE(sees(chapter(5)));
    EXPECT_FALSE(sees(kFinger));
    EXPECT_FALSE(sees(kLeftArrow));
    screenshot("map_page1");
    // Page 1 is the first, so another swipe the same way changes nothing.
    swipe(120);
    EXPECT_EQ(map().page(), 1);

    tap(centerOf(kRightArrow));
    waitFor(chapter(6));
    swipe(-120);
    swipe(-120);
    EXPECT_EQ(map().page(), 3);
    EXPECT_FALSE(sees(kRightArrow));
    // Progress is in chapter 7, on page 2; this spot on page 3 must not open a chapter.
    tap(Point(142, 259));
    EXPECT_FALSE(sees<CMapDetail>());
}

TEST_F(WorldMapTest, TheNewMarkOfTheFirstChapterStaysOnTheScreenAsItPulses) {
    openMapAfter(1003);
    // Waiting for the mark matters, since the loop below checks nothing in a frame without a
    // match.
    waitFor(kNewMark.in(chapter(1)));
    for (int frame = 0; frame < 30; ++frame, step()) {
        for (const desktop::VisibleNode& mark : kNewMark.matches()) {
            EXPECT_GE(mark.box.x, 0) << "frame " << frame;
            EXPECT_LE(mark.box.x + mark.box.width, 480) << "frame " << frame;
        }
    }
    screenshot("map_first_chapter_new");
}

TEST_F(WorldMapTest, ThePagesStayPutUntilTheSecondMapIsWon) {
    openMapAfter(1001);
    swipe(-120);
    EXPECT_EQ(map().page(), 1);
    EXPECT_FALSE(sees(kFinger));
}

TEST_F(WorldMapTest, AsksForTheResultsUntilTheyArrive) {
    openMapAfter(1005);
    // Clears the earlier requests so that the final count covers only this return to the map.
    server().forgetRequests();
    server().forceReply(msg::MapResults, {});
    comeBackFrom(9'001'003);
    stepSeconds(2.5f);
    // Page 0 means that no page has been chosen yet, as the results are still missing. Of the two
    // requests counted at the end, the first got the empty reply and the repeat brought the
    // chapters.
    EXPECT_EQ(map().page(), 0);
    EXPECT_FALSE(sees(chapter(1)));
    screenshot("map_waiting");
    stepSeconds(7);
    EXPECT_TRUE(sees(chapter(1)));
    EXPECT_EQ(sent(msg::MapResults).size(), 2u);
}

TEST_F(WorldMapTest, EveryChapterShowsAllItsGroups) {
    openMapAfter(13034);
    screenshot("map_page3");
    // Counting down means that the next chapter is either on the current page or on a lower one,
    // so swiping one way suffices. The unsigned counter stops at 0 without wrapping.
    for (std::uint32_t number = 13; number >= 1; --number) {
        if (!sees(chapter(number))) swipe(120);
        openChapter(number);
        for (std::uint32_t group = number * 100 + 1; group <= GetMaxFocusidByAreaid(number); ++group) {
            waitFor(text(GetMapNameByMapid(group)).in(button(static_cast<int>(group))));
        }
        EXPECT_GT(centerOf(button(number * 100 + 1)).y, centerOf(button(number * 100 + 3)).y);
        // Takes pictures of chapters 10, 6 and 2 only.
        if (number % 4 == 2) screenshot("map_chapter" + std::to_string(number));
        tap(button("map/map_back.png"));
    }
}

TEST_F(WorldMapTest, AChapterCountsStarsAndLocksTheGroupsAhead) {
    openMapAfter(3008);
    openChapter(3);
    waitFor(kNewMark.in(button(302)));
    screenshot("map_chapter");
    // Both stand on black, opaque colour layers.
    EXPECT_EQ(std::tuple(waitFor<CLayerMap>().getOpacity(), waitFor<CMapDetail>().getOpacity()), std::tuple(255, 255));
    EXPECT_FALSE(sees(button(303)));
    EXPECT_EQ(count(picture("map/map1/map_lock.png")), 5u);
    // Five maps at three stars give 15 of 15, so the digit 5 appears twice; in group 302 the maps
    // 3006 to 3008 give 9.
    EXPECT_EQ(count(picture("map/map_progressrate_5.png").in(button(301))), 2u);
    EXPECT_TRUE(sees(picture("map/map_progressrate_9.png").in(button(302))));

    // The dock lies below the chapter's shield.
    tap(centerOf(button(CLayerMap::kCooperationButton)));
    EXPECT_TRUE(sent(msg::DispatchState).empty());
}

TEST_F(WorldMapTest, ABattleLeadsBackToWhereItBegan) {
    struct Case {
        std::uint32_t mapId;
        int page;
        std::uint32_t chapter;
        bool list;
    };
    openMapAfter(6005);
    // With 6005 as the newest result, replaying an older map such as 6003 reopens its chapter and
    // list, while 6005 itself, the end of group 601, reopens the chapter alone. 1015 ends its
    // chapter, so none opens. The elite map also moves the view to page 1.
    for (const Case& expected : {Case{6003, 2, 6, true},
                                 {2005, 2, 2, true},
                                 {6005, 2, 6, false},
                                 {1015, 2, 0, false},
                                 {10'001'004, 1, 4, false}}) {
        SCOPED_TRACE(expected.mapId);
        comeBackFrom(expected.mapId);
        stepSeconds(0.6f);
        const auto* detail = find<CMapDetail>();
        EXPECT_EQ(map().page(), expected.page);
        EXPECT_EQ(detail ? detail->chapter() : 0, expected.chapter);
        EXPECT_EQ(static_cast<bool>(sees<CLayerMapQuest>()), expected.list);
        // The id must be used up, or a later opening would count as another return from battle.
        EXPECT_EQ(g_nCombatMapID, 0);
    }
    // Relies on the last row, which left chapter 4 open over page 1.
    tap(button("map/map_back.png"));
    EXPECT_TRUE(sees(chapter(4)));
}

TEST_F(WorldMapTest, AfterACooperationBattleItWaitsUnseenForTheRunsState) {
    openMapAfter(6005);
    // The empty reply holds the map back; it appears only once the state is pushed by hand below.
    server().forceReply(msg::DispatchState, {});
    comeBackFrom(8'010'101);
    step(5);
    EXPECT_FALSE(sees<CLayerMap>());
    EXPECT_EQ(sent(msg::DispatchState).size(), 1u);
    push(Packet(msg::DispatchState).writeU8(0));
    EXPECT_TRUE(sees<CLayerMap>());
}

TEST_F(WorldMapTest, TheOpenWorldBossHasALitButton) {
    openMapAfter(6005);
    g_pMyInfo->worldBoss = {.mapId = kEveningBossMap, .open = true};
    // Reopens the map without a battle so that it is built with the boss state set just before.
    comeBackFrom(0);
    step(2);
    EXPECT_TRUE(sees(picture("map/activity_buttonlight.png").in(button(CLayerMap::kEveningBossButton))));
    EXPECT_FALSE(sees(button(CLayerMap::kNoonBossButton)));
}

// By the map that the guide leads to.
class MapGuideTest : public MapFixture, public testing::WithParamInterface<std::uint32_t> {};

TEST_P(MapGuideTest, LeadsFromTheLobbyIntoTheBattle) {
    const bool first = GetParam() == kFirstStoryMap;
    enterAsNewcomer([first](server::Account& account) {
        // The newcomer needs no preparation for the first map; for the second, the first map is
        // already won and two guides are marked as finished, one bit each.
        if (first) return;
        account.mapStars[kFirstStoryMap] = 3;
        account.finishedGuides = 1u << kGuideFirstMap | 1u << kGuideHeroLevelUp;
    });
    // The text box keeps clear of the control or the place that the step is about.
    const auto expectStep = [&](std::string_view firstKey, std::string_view secondKey, float textY) {
        waitFor(textKey(first ? firstKey : secondKey));
        // The position is compared exactly, so the box gets time to come to rest.
        stepSeconds(0.6f);
        if (first) screenshot("guide_" + std::string(firstKey));
        EXPECT_EQ(widget(guides().overlay(), CLayerLead::kTextBox)->getPosition().y, textY) << firstKey;
    };

    tapBar(LAYER_MAP);
    expectStep("map_leader_1", "map2_leader_-1", 435);
    // Neither the arrow nor a fresh set of results may turn the page or end the step while the
    // guide is showing.
    tap(centerOf(kRightArrow));
    sendRequest(msg::MapResults);
    step(10);
    EXPECT_EQ(map().page(), 1);
    EXPECT_TRUE(guides().isStepShowing());

    openChapter(1);
    expectStep("map_leader_2", "map2_leader_-2", 634);
    tap(button("map/map_back.png"));
    openGroup(101);
    expectStep("map_leader_3", "map2_leader_1", 435);
    EXPECT_FALSE(sees(button("map/map_list_twocopies_start.png")));
    tap(Point(240, 215));
    expectStep("map_leader_4", "map2_leader_2", 634);
    tap(button("map/mapquest/map_dare.png"));
    waitForState(StateId::Combat);
    EXPECT_EQ(static_cast<std::uint32_t>(g_nCombatMapID), GetParam());
    // The guide has to carry on inside the battle, with a step numbered 0 or higher.
    waitUntil([] { return guides().isStepShowing() && guides().currentStep() >= 0; });
}

INSTANTIATE_TEST_SUITE_P(Newcomer, MapGuideTest, testing::Values(kFirstStoryMap, kSecondStoryMap));

}  // namespace
}  // namespace kavo::test
