/*
 * Checks how achievements are ordered, counted, claimed and shared. The first two tests feed an
 * AchievementBook by hand: resetvector loads the definitions and apply then lays the player's
 * states over them. The other tests tap through the real screens and check both what is drawn and
 * which requests were sent. A reply set with forceReply has to be in place before the tap that
 * asks for it, while push delivers a packet that nobody asked for.
 */
#include <gmock/gmock.h>

#include "core/data/CMyInfo.h"
#include "main/lobby/CLayerLobby2.h"
#include "social/TownTest.h"
#include "social/achievements/LayerAchievement.h"
#include "social/chat/CLayerShowDlg.h"
#include "ui/layout/FindWidget.h"
#include "ui/layout/Lists.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;

// The second figure tells a waiting reward, 0, from a collected one, 1. Both count as reached.
constexpr AchievementState kWaiting{AchievementState::kReached, 0};
constexpr AchievementState kCollected{AchievementState::kReached, 1};

// The points are powers of two or stand apart, so a sum shows what went into it: 6 is ids 2 and 4,
// and 15 is ids 1 to 4. Id 5, in category 5, adds its 99 to neither sum. Loading the definitions
// twice must not double the total, and a state for the undefined id 77 is passed over.
TEST(AchievementBookTest, SortsWaitingRewardsFirstAndCountsEachAchievementOnce) {
    const std::vector<achievementInfo> all{{.id = 1, .points = 1},
                                           {.id = 2, .points = 2},
                                           {.id = 4, .points = 4},
                                           {.id = 3, .points = 8},
                                           {.id = 5, .category = 5, .points = 99}};
    AchievementBook book;
    book.resetvector(all);
    book.resetvector(all);
    book.apply({{2, kCollected}, {4, kWaiting}, {77, kWaiting}});

    std::vector<int> ids;
    for (const achievementunion& line : book.lines(0)) ids.push_back(line.id);
    EXPECT_THAT(ids, ElementsAre(4, 2, 1, 3));
    EXPECT_EQ(book.points().earned, 6U);
    EXPECT_EQ(book.points().total, 15U);
}

TEST(AchievementBookTest, PrefersTheFirstVisibleTabWithAWaitingReward) {
    AchievementBook book;
    book.resetvector({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
    // The result is a tab, not an entry: entry 4 gives tab 1, entry 2 gives tab 3 and entry 3
    // gives tab 4. When several wait the lowest tab wins, so 2 with 3 gives 3, and 2 with 4 gives
    // 1. Entry 1 on its own gives no tab.
    EXPECT_EQ(book.apply({{1, kWaiting}, {0, kCollected}}), std::nullopt);
    EXPECT_EQ(book.apply({{3, kWaiting}}), 4U);
    EXPECT_EQ(book.apply({{2, kWaiting}, {3, kWaiting}}), 3U);
    EXPECT_EQ(book.apply({{2, kWaiting}, {4, kWaiting}}), 1U);
}

using AchievementTest = TownTest;

TEST_F(AchievementTest, ARewardIsCollectedOnceAndSharedAsALink) {
    EXPECT_TRUE(g_pMyInfo->achievementReady);
    const std::uint32_t gold = g_pMyInfo->gold;
    openEntry(LayerSheJiao::kAchievements);
    tap(text("Squire"));
    EXPECT_EQ(g_pMyInfo->gold, gold + 5000);
    // Checked right after the claim, while the row still stands above the other. Later it may have
    // moved, so the second tap scrolls to it first.
    EXPECT_GT(centerOf(text("Squire")).y, centerOf(text("Knight Errant")).y);
    stepSeconds(3);
    scrollTo(text("Squire"));
    tap(text("Squire"));
    EXPECT_EQ(sent(msg::ClaimAchievement).size(), 1U);

    tap(button(LayerAchievement::kFirstTabButton + 1).in<LayerAchievement>());
    screenshot("achievements");
    tap(button(AchievementRows::kShareButton).in<TableView>().nth(0));
    waitFor(textKey("dlg_dlgshow_res0"));
    tap(button(LayerAchievement::kBackButton).in<LayerAchievement>());
    tap(button(CLayerMain::kChatRoomButton).in<CLayerMain>());
    tap(textWith("[First Steps]"));
    waitFor(text("Clear three stages of the story.").in<CLayerShowDlg>());
    stepSeconds(2);
    screenshot("link_achievement");
    tap(button(CLayerShowDlg::kAchievementCloseButton).in<CLayerShowDlg>());
    waitUntilGone<CLayerShowDlg>();
}

TEST_F(AchievementTest, OpensFromTheLobbyAndAsksForThePointsWhenTheBarClosesIt) {
    constexpr int kLobbyEntry = 17;
    tap(button(kLobbyEntry).in<CLayerLobby2>());
    waitFor(text("Squire"));
    tapBar(LAYER_LOBBY);
    EXPECT_FALSE(sees<LayerAchievement>());
    EXPECT_EQ(sent(msg::AchievementPoints).size(), 1U);
}

TEST_F(AchievementTest, AsksForMissingDefinitionsAndShowsPointsAndTheLastReward) {
    g_pMyInfo->achievements.clear();
    Packet definitions = Packet(msg::Achievements).writeU8(1).writeU8(2);
    // The figure after the two strings is the points: 150 here and 42 in the next entry make the
    // total of 192. The closing 7 is the reward that the first row has to show.
    definitions.writeU16(1).writeU8(3).writeString("Rich").writeString("").writeU8(150) << 100 << 0 << 7;
    definitions.writeU16(900).writeU8(3).writeString("Far").writeString("").writeU8(42) << 100 << 20 << 0;
    server().forceReply(definitions);
    openEntry(LayerSheJiao::kAchievements);

    waitFor(text("150/192"));
    // The same definitions again may ask for the states once more, but must neither raise the
    // total nor add a second row.
    push(definitions);
    stepSeconds(1);
    EXPECT_EQ(sent(msg::AchievementStates).size(), 2U);
    EXPECT_TRUE(sees(text("150/192")));
    EXPECT_EQ(count(text("Rich")), 1U);
    // A digit is found by its picture and by its place, which is its tag. The two checks look at
    // different rows: 150 has the 1 on the left, 42 the 2 in the units.
    const auto digit = [](int value, int place) {
        return picture(formatText(kAchievementDigits, value)).with(tag(place));
    };
    EXPECT_TRUE(sees(digit(1, AchievementRows::kLeftDigit)));
    EXPECT_TRUE(sees(digit(2, AchievementRows::kUnitsDigit)));
    EXPECT_EQ(textOf(tag(AchievementRows::kReward).in<LayerAchievement>().nth(0)), "7");
    EXPECT_TRUE(sees(picture("achievement/knight_achievement_awardrecipients_1_2.png")));
    screenshot("achievements_unreached");
    // Every digit of a row takes its ink, also those that its points leave hidden.
    Node* farRow = rowsOf(widget<TableView>(waitFor<LayerAchievement>(), 500))->GetItem(1);
    // Relies on the digit tags being consecutive from left to units.
    for (int place = AchievementRows::kLeftDigit; place <= AchievementRows::kUnitsDigit; ++place) {
        EXPECT_EQ(widget(farRow, place)->getColor(), (Color{117, 107, 100})) << place;
    }

    tap(text("Far"));
    EXPECT_TRUE(sent(msg::ClaimAchievement).empty());
    server().forceReply(Packet(msg::ClaimAchievement).writeU16(1).writeU8(1));
    tap(text("Rich"));
    EXPECT_TRUE(sees(textKey("achievement_tip")));
    EXPECT_TRUE(sees(picture("achievement/knight_achievement_complete.png")));
}

}  // namespace
}  // namespace kavo::test
