// Winning a battle: the report, the result and reward panels, and the next tower floor.
#include <algorithm>

#include "armature/BatchNode.h"
#include "battle/BattleFixture.h"
#include "battle/BattleReturn.h"
#include "battle/board/AutoBattle.h"
#include "battle/road/LootDisplay.h"
#include "core/data/tables/Levels.h"
#include "core/platform/ClientSettings.h"
#include "support/MainTest.h"
#include "ui/widgets/CAvtIcon.h"
#include "widgets/ScrollView.h"

namespace kavo::test {
namespace {

// Searches by picture, shared by the tests below: the first panel has the Continue button and the
// stars, the second has the Close button and the reward cells.
const Query kContinue = picture("combat/statistics_get_continue.png");
const Query kClose = picture("combat/statistics_get_close.png");
const Query kCell = picture("combat/statistics_get_bg_2.png");
const Query kStar = picture("combat/statistics_get_star.png");
const Query kNextFloor = picture("tower/chuzhen_tower_fight_on.png");

// A reply with one star and no weapons, whose only rewards are blank cells.
Packet resultWith(int gold, std::uint32_t blankCells) {
    Packet reply(msg::BattleResult);
    // The leading byte is 0 here, where the repeat test sends 1 in its first answer. The stars
    // come next, then six signed amounts of which the last is the gold.
    reply.writeU8(0).writeU8(1) << std::array<std::int32_t, 5>{} << gold;
    return reply.writeU32(0).writeU32(blankCells);
}

class ResultTest : public BattleFixture {
protected:
    // Opens the loot panel, then taps 40 and 39 units off each slot's centre. It begins with
    // waitForMove, so it may directly follow enterBattle.
    void tapSlotsBehindLootPanel(const std::vector<int>& slots) {
        waitForMove();
        tap(picture("combat/battle_get_moreoptions.png"));
        tap(picture("combat/battle_get_viewitem.png"));
        for (const int slot : slots) tap(slotCenter(slot) - Point(40, 39));
    }
    // Taps each of the eight slots once. The order matters and has to match from the very first
    // tap; it does nothing once perfectWinTaps is empty.
    void winAtOnce() { tapSlotsBehindLootPanel({6, 2, 7, 0, 5, 1, 3, 4}); }
};

TEST_F(ResultTest, AWinIsCountedInAndKept) {
    editAccount([](server::Account& account) {
        account.mapStars.erase(1005);
        // One point short of a level, for the account as for its first unit, so that the battle's
        // experience lifts both to the 61 looked for below.
        account.exp = g_LevelExp[60] - 1;
        account.units.front().exp = unitExpAtLevel(61, account.units.front().base.quality) - 1;
    });
    const server::Account before = account();
    enterBattle(1005, [] { dealOnly(kMoveThreeForward, kCardSword); });
    playUntil([this] { return state().m_bResultSent; });

    // The fanfare's effects stand at the screen's corner, each on a batch node of its own.
    const auto fanfareParts = [] {
        std::size_t parts = 0;
        for (const desktop::VisibleNode& batch : ofClass<VORA::VOArmature::BatchNode>().matches())
            parts += batch.box.origin() == Point();
        return parts;
    };
    waitUntil([] { return g_bCombatLevelUp; });
    step(12);
    // The count has to be above zero here, or the zero expected later would prove nothing.
    EXPECT_GT(fanfareParts(), 0u);
    screenshot("battle_level_up");
    waitFor(picture("combat/statistics_reward.png"));
    step(8);
    EXPECT_EQ(fanfareParts(), 0u) << "the level-up fanfare is over before the three-star banner comes in";
    screenshot("battle_three_star_banner");
    waitFor(kContinue);
    step(10);
    screenshot("battle_result");
    EXPECT_EQ(count(kStar), 3u);
    EXPECT_EQ(count(text("61")), 2u);
    EXPECT_TRUE(sees(picture("combat/battle_get_moreoptions_1.png")));
    EXPECT_EQ(account().gold, before.gold + part<LootDisplay>().gold());
    EXPECT_EQ(account().mapStars.at(1005), 3);

    tap(kContinue);
    waitFor(kClose);
    EXPECT_FALSE(sees(kStar));
    tap(kClose);
    waitForState(StateId::Main);
    EXPECT_EQ(sent(msg::BattleResult).size(), 1u);
}

TEST_F(ResultTest, TheReportIsRepeatedAndOnlyItsFirstAnswerCounts) {
    enterBattle(1003);
    // The first report is answered with a lone 1 and no result, so the client has to report again.
    // The second gets two answers: 25 gold with nine cells, then 1000 gold with two. The checks
    // below expect the first of them.
    server().forceReply(Packet(msg::BattleResult).writeU8(1));
    server().forceReply(msg::BattleResult, {resultWith(25, 9), resultWith(1000, 2)});
    winAtOnce();
    step(95);
    EXPECT_EQ(sent(msg::BattleResult).size(), 1u);

    tap(kContinue);
    EXPECT_EQ(sent(msg::BattleResult).size(), 2u);
    EXPECT_EQ(part<LootDisplay>().gold(), 25);
    EXPECT_FALSE(heard("music/result_crystalmovein.mp3"));
    waitFor(kClose);
    EXPECT_EQ(centerOf(kCell.nth(5)), Point(133 + 47.5f, 607 + 51.5f));
    ScrollView& list = waitFor<ScrollView>();
    // Three rows of 123 make 369, and the offset is one such row. The two cells of the second
    // answer would not fill a list that high.
    EXPECT_EQ(list.getContainerSize().height, 369);
    EXPECT_EQ(list.getContentOffset().y, -123);
}

TEST_F(ResultTest, AReportLostWithTheLinkIsRepeatedOnceTheClientHasLoggedInAgain) {
    enterBattle(1003);
    // The server never sees the first report: the link goes down under it.
    server().forceReply(msg::BattleResult, {});
    winAtOnce();
    waitUntil([this] { return state().m_bResultSent; });
    server().cutLink();
    // Leaves time to notice the loss, log in again and repeat the report; the limit is given in
    // frames.
    waitFor(kContinue, 30 * kFramesPerSecond);
    EXPECT_EQ(sent(msg::EnterServer).size(), 1u);
    EXPECT_EQ(sent(msg::BattleResult).size(), 2u);

    tap(kContinue);
    waitFor(kClose);
    tap(kClose);
    waitForState(StateId::Main);
}

TEST_F(ResultTest, EveryKindOfRewardGetsACellOnceTheWeaponsHaveCome) {
    using Ids = std::vector<std::uint32_t>;
    constexpr std::uint32_t kUnknown = 77;
    Packet reply(msg::BattleResult);
    // The layout of resultWith, but with 200 where the stars go and two negative amounts. The id
    // 77 stands beside another id in three of the lists below.
    reply.writeU8(0).writeU8(200) << std::array{-5, -5, 0, 0, 0, 0};
    reply.writeU32(1).writeU32(10009).writeU32(5000) << std::array<std::uint32_t, 4>{};
    reply.writeList<std::uint32_t>(Ids{51001, kUnknown}).writeU32(12).writeU32(0).writeU32(3);
    reply.writeList<std::uint32_t>(Ids{810009}).writeString("Floor cleared");
    reply.writeList<std::uint32_t>(Ids{70011, kUnknown}).writeU32(150).writeList<std::uint32_t>(Ids{kUnknown, 60001});
    server().forceReply(reply);
    enterBattle(1003);
    winAtOnce();
    stepSeconds(3);
    // The weapons have been asked for but have not come yet, and until they do the result's sound
    // stays out.
    EXPECT_EQ(sent(msg::WeaponList).size(), 1u);
    EXPECT_FALSE(heard("music/result_movein.mp3"));

    push(Packet(msg::WeaponsGained).writeU32(0));
    tap(kContinue);
    waitFor(kClose);
    screenshot("battle_rewards");
    EXPECT_EQ(count(kCell), 8u);
    EXPECT_EQ(count(ofClass<CAvtIcon>().in<ScrollView>()), 2u);
    EXPECT_EQ(g_pMyInfo->battleResultText, "Floor cleared");

    // An amount's sign stands off its cell's frame, not on it.
    constexpr float kFrame = 3;
    const std::vector<desktop::VisibleNode> cells = kCell.matches();
    for (const desktop::VisibleNode& sign : picture("combat/n_x.png").matches()) {
        // The sign's centre must lie in a cell and its left edge at least 3 to the right of that
        // cell's. In a cell at x 133 it may begin at 136, but not at 135.
        const bool inside = std::ranges::any_of(cells, [&](const desktop::VisibleNode& cell) {
            return cell.box.contains(sign.box.center()) && sign.box.x >= cell.box.x + kFrame;
        });
        EXPECT_TRUE(inside) << "a sign at x " << sign.box.x;
    }
}

TEST_F(ResultTest, WithoutRewardsContinueEndsTheBattle) {
    server().forceReply(resultWith(0, 0));
    enterBattle(1003);
    winAtOnce();
    tap(kContinue);
    waitForState(StateId::Main);
}

TEST_F(ResultTest, TheHiddenTapsCountOnlyAsTheFirstOnes) {
    enterBattle(1003);
    // The winning sequence follows whole after one stray tap on slot 0, and still no report goes
    // out.
    tapSlotsBehindLootPanel({0, 6, 2, 7, 0, 5, 1, 3, 4});
    EXPECT_FALSE(state().m_bResultSent);
}

TEST_F(ResultTest, AnEmptySettingSwitchesTheHiddenTapsOff) {
    g_clientSettings.perfectWinTaps.clear();
    enterBattle(1003);
    winAtOnce();
    EXPECT_FALSE(state().m_bResultSent);
}

TEST_F(ResultTest, TheNextTowerFloorKeepsItsTimeLimitAndBonus) {
    const Query clock = picture("combat/timelimit/renwushixian.png");
    enterBattle(9'001'010);
    const int actionPoints = state().m_nAP;
    // With a bonus of zero, the comparison of action points at the end would hold even if the next
    // floor had dropped it.
    ASSERT_GT(g_nCombatAPAdd, 0);
    EXPECT_TRUE(sees(clock));
    winAtOnce();
    waitFor(kContinue);
    screenshot("battle_tower_result");
    EXPECT_TRUE(sees(clock)) << "the clock stops where it stood when the win was reported";
    tap(kContinue);
    waitFor(kNextFloor);
    EXPECT_TRUE(sees(clock));
    screenshot("battle_tower_rewards");
    tap(kNextFloor);
    // Seeing the loading state first keeps the next wait from being met by the combat layer of the
    // floor just won.
    waitForState(StateId::Loading);

    waitFor<CLayerCombat>();
    waitForMove();
    EXPECT_EQ(g_nCombatMapID, 9'002'001);
    EXPECT_TRUE(g_bTowerCombat);
    EXPECT_EQ(state().m_nAP, actionPoints);
    EXPECT_TRUE(sees(clock));
}

TEST_F(ResultTest, TheTowerEndsAtItsTop) {
    server().forceReply(resultWith(0, 0));
    enterBattle(9'009'010);
    winAtOnce();
    tap(kContinue);
    // The tower offers its next floor even when the result holds no rewards. At the top the tap
    // brings a message, and the single BattleStart counted below is the one that opened this
    // battle.
    tap(kNextFloor);
    EXPECT_TRUE(sees(textKey("maultowermax")));
    EXPECT_EQ(sent(msg::BattleStart).size(), 1u);
}

using RoundTripTest = MainTest;

TEST_F(RoundTripTest, TheMainStateShowsWhatABattleHasWon) {
    const std::uint32_t exp = g_pMyInfo->exp;
    g_AutoBattle = true;
    g_pNetMsgHandler->SendMsg(battleStartRequest(9001));
    tap(node(waitFor(kContinue, BattleFixture::kBattleFrames)));
    tap(kClose);
    waitForState(StateId::Main);
    // The client's own data may be brought up to date only after the main state has begun, so
    // experience and gold are compared after this wait.
    waitUntil([] { return g_pMyInfo->GetStarByMapid(9001) > 0; });
    EXPECT_GT(g_pMyInfo->exp, exp);
    EXPECT_EQ(g_pMyInfo->gold, account().gold);
}

}  // namespace
}  // namespace kavo::test
