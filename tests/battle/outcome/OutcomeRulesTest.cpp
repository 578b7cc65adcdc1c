/*
 * Checks the outcome of a battle as plain data: the report that goes to the server, the rewards
 * read from its reply, and the counters that add them up on screen. Packets are written by hand in
 * field order, so a change in the layout shows up here.
 */
#include <gmock/gmock.h>

#include <limits>

#include "battle/outcome/Counting.h"
#include "battle/outcome/OutcomeMessages.h"
#include "core/data/tables/Levels.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;

TEST(BattleReport, CarriesTheStarsAndWhatWasTaken) {
    EXPECT_THAT((std::array{starsFor(0), starsFor(1), starsFor(2), starsFor(3), starsFor(4)}),
                ElementsAre(3, 3, 2, 2, 1));

    // Numbers take four bytes, lowest first, so 0x102 becomes 2, 1, 0, 0. The stars take one byte,
    // and a list is its length followed by one byte per entry. The list left out between enemies
    // and tiles still sends its length of zero.
    const Packet report = battleReport(0x102, 7, 2, {.enemies = {1, 0}, .tiles = {0}});
    const auto payload = report.bytes().subspan(Packet::kHeaderSize);
    EXPECT_THAT(std::vector(payload.begin(), payload.end()),
                ElementsAre(2, 1, 0, 0, 7, 0, 0, 0, 2, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0));
}

TEST(BattleRewards, HugeCountsMakeABoundedNumberOfCells) {
    Packet reply(msg::BattleResult);
    reply.writeU8(3) << std::array<std::uint32_t, 7>{} << std::array{~0U, ~0U, ~0U, ~0U, ~0U};
    const BattleRewards rewards = readBattleRewards(reply.rewind());
    EXPECT_EQ(rewards.blankCells, 400);
    EXPECT_TRUE(rewards.weapons.empty());
}

// The amounts after the weapons are unsigned: a top bit set is a large amount, which takes its cell.
TEST(BattleRewards, UnsignedAmountsKeepTheirCells) {
    Packet reply(msg::BattleResult);
    // 0x80000000 is one more than an int can hold, so it is capped at the largest int instead of
    // turning negative; the 7 passes through unchanged.
    reply.writeU8(3) << std::array<std::uint32_t, 12>{} << std::array{0x80000000U, 7U, ~0U, 0U};
    reply.writeString("");
    reply << std::array{0U, 0x90000000U};
    const BattleRewards rewards = readBattleRewards(reply.rewind());
    EXPECT_EQ(rewards.skillStones, std::numeric_limits<int>::max());
    EXPECT_EQ(rewards.threeStarReward, 7);
    EXPECT_EQ(rewards.tokens, std::numeric_limits<int>::max());
    EXPECT_EQ(rewards.souls, std::numeric_limits<int>::max());
}

TEST(Tally, CountsInAboutTenSteps) {
    // A step is a tenth of the amount, rounded down but at least 1: 25 goes in twelve steps of 2
    // and a last one of 1.
    for (const auto& [amount, steps] : {std::pair{0, 0}, {9, 9}, {25, 13}, {1000, 10}}) {
        Tally tally(amount);
        int taken = 0;
        int counted = 0;
        for (; !tally.isDone(); ++counted) taken += tally.take();
        EXPECT_EQ(std::pair(taken, counted), std::pair(amount, steps));
    }
}

TEST(ExpMeter, CarriesOverIntoTheNextLevelsAndStopsAtTheHighest) {
    ExpMeter novice = ExpMeter::ofPlayer(260);
    EXPECT_FALSE(novice.gain(1));
    EXPECT_TRUE(novice.gain(430));
    EXPECT_EQ(std::pair(novice.level(), novice.exp()), std::pair(3, 5));

    ExpMeter master = ExpMeter::ofPlayer(g_LevelExp[69] - 1);
    EXPECT_TRUE(master.gain(50));
    EXPECT_FALSE(master.gain(50));
    // At level 70 the surplus is dropped and the meter stands full at 1 of 1.
    EXPECT_THAT((std::array{master.level(), master.exp(), master.need()}), ElementsAre(70, 1, 1));
}

}  // namespace
}  // namespace kavo::test
