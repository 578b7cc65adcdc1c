/*
 * Checks the rules behind the card board on plain hands, without a screen or a battle. CardLine
 * decides which slot may follow and what a line costs; the functions of BestLine choose lines and
 * cards to spend from tables and job values. Types 0 to 3 are the four jobs and 4 is the heart,
 * and the slots form two rows of four.
 */
#include <gmock/gmock.h>

#include <bit>

#include "battle/BattleState.h"
#include "battle/board/rules/BestLine.h"
#include "battle/board/rules/CardLine.h"
#include "battle/rules/FightState.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Slots = std::vector<int>;

CardHand handOf(const PerSlot<int>& types) {
    CardHand hand;
    for (int slot = 0; slot < kCardSlots; ++slot) hand[slot].combatType = types[slot];
    return hand;
}

CardLine lineThrough(const CardHand& hand, const Slots& slots) {
    CardLine line(hand);
    for (const int slot : slots) line.push(slot);
    return line;
}

// Also asks for -1 and for one slot past the end, which must be refused like any slot that is out
// of reach.
Slots nextSlots(const CardLine& line, int pointsLeft) {
    Slots slots;
    for (int slot = -1; slot <= kCardSlots; ++slot) {
        if (line.canExtend(slot, pointsLeft)) slots.push_back(slot);
    }
    return slots;
}

TEST(CardLineTest, GoesOnToFreeNeighboursThatItCanPayFor) {
    const CardHand hand = handOf({0, 0, 1, 1, 2, 0, 1, 4});
    EXPECT_THAT(nextSlots(lineThrough(hand, {0}), 5), ElementsAre(1, 4, 5));
    EXPECT_THAT(nextSlots(lineThrough(hand, {3}), 5), ElementsAre(2, 6, 7));
    EXPECT_THAT(nextSlots(lineThrough(hand, {5}), 5), ElementsAre(0, 1, 2, 4, 6));
    // Slot 5 touches 0, 1, 2, 4 and 6, and 0 is already in the line. With no points left just slot
    // 1 remains, being of the same type; below zero even that is refused.
    EXPECT_THAT(nextSlots(lineThrough(hand, {0, 5}), 1), ElementsAre(1, 2, 4, 6));
    EXPECT_THAT(nextSlots(lineThrough(hand, {0, 5}), 0), ElementsAre(1));
    EXPECT_THAT(nextSlots(lineThrough(hand, {0, 5}), -1), IsEmpty());
    EXPECT_THAT(nextSlots(lineThrough(hand, {}), 5), IsEmpty());
}

TEST(CardLineTest, CountsCostHitsAndCombo) {
    const CardHand hand = handOf({kCardSword, kCardSword, kCardHeart, kCardSword});
    const CardLine line = lineThrough(hand, {0, 1, 2, 3});
    EXPECT_EQ(line.cost(), 2);
    EXPECT_EQ(line.count(kCardSword), 3);
    EXPECT_EQ(line.longestRun(kCardSword), 2);
    // Slot 2 is the one before the last, and sliding back to it takes a card away; slot 1 lies
    // further back and does not count.
    EXPECT_TRUE(line.isRetrace(2));
    EXPECT_FALSE(line.isRetrace(1));
}

// The table is indexed by a mask of occupied slots in which slot 0 is the top bit: 202 is 128 + 64
// + 8 + 2, slots 0, 1, 4 and 6.
TEST(BestLineTest, EveryEntryIsALongestLineThroughItsSlots) {
    const CardHand hand{};
    for (unsigned mask = 0; mask < g_optimalcard.size(); ++mask) {
        // Occupied columns that stand side by side can always be drawn through whole.
        int longest = 0;
        for (int column = 0, run = 0; column < kCardColumns; ++column) {
            const int cards = std::popcount(mask & (slotBit(column) | slotBit(column + kCardColumns)));
            // An empty column breaks the run. Mask 9 has slots 4 and 7 with two empty columns
            // between, so its longest line is one card.
            run = cards == 0 ? 0 : run + cards;
            longest = std::max(longest, run);
        }
        CardLine line(hand);
        for (const int slot : g_optimalcard[mask]) {
            // The hand is of one type, so zero points are enough and the check is about neighbours
            // alone.
            EXPECT_TRUE(line.empty() || line.canExtend(slot, 0)) << mask;
            line.push(slot);
        }
        EXPECT_EQ(line.size(), longest) << mask;
        EXPECT_EQ(line.mask() & ~mask, 0u) << mask;
    }
    EXPECT_THAT(g_optimalcard[255], ElementsAre(0, 1, 2, 3, 7, 6, 5, 4));
    EXPECT_THAT(g_optimalcard[127], ElementsAre(1, 2, 3, 7, 6, 5, 4));
    EXPECT_THAT(g_optimalcard[202], ElementsAre(4, 0, 1, 6));
    EXPECT_THAT(g_optimalcard[5], ElementsAre(7));
    EXPECT_THAT(g_optimalcard[9], ElementsAre(4));
}

TEST(BestLineTest, WeighsLengthAgainstDamage) {
    const CardHand hand = handOf({0, 0, 1, 1, 0, 4, 4, 4});
    // Three cards at 100 equal two at 150; at 151 the pair wins with 302 to 300. The 900 belongs
    // to a job without cards.
    EXPECT_THAT(strongestLine(hand, {100, 150, 900, 0}), ElementsAre(1, 0, 4));  // a tie goes to the lower job
    EXPECT_THAT(strongestLine(hand, {100, 151, 900, 0}), ElementsAre(2, 3));
    EXPECT_THAT(strongestLine(hand, {}), IsEmpty());
    EXPECT_THAT(fallbackLine(hand), ElementsAre(1, 0, 4));
    EXPECT_EQ(fallbackLine(handOf({4, 4, 4, 4, 4, 4, 4, 4})).size(), 8u);
}

TEST(BestLineTest, TheAlarmLevelIsDividedOutInSinglePrecision) {
    // The level is a global that other tests read too, so it is put back at the end.
    const int alarm = std::exchange(g_nPlayerLifeAlarm, 30);
    EXPECT_FALSE(NeedAddHP({.hp = 301, .maxHp = 1000}));
    EXPECT_TRUE(NeedAddHP({.hp = 300, .maxHp = 1000}));
    // The second argument is a blow still to come: 700 - 500 leaves 200, below the 300 of the
    // alarm, while 900 - 500 leaves 400.
    EXPECT_TRUE(NeedAddHP({.hp = 700, .maxHp = 1000}, 500));
    EXPECT_FALSE(NeedAddHP({.hp = 900, .maxHp = 1000}, 500));
    // 33,554,499 is 33,554,500 in single precision.
    g_nPlayerLifeAlarm = 1;
    // One percent of the exact maximum is 335,544.99, so without the rounding 335,545 would lie
    // above the level.
    EXPECT_TRUE(NeedAddHP({.hp = 335'545, .maxHp = 33'554'499}));
    EXPECT_FALSE(NeedAddHP({.hp = 335'546, .maxHp = 33'554'499}));
    g_nPlayerLifeAlarm = alarm;
}

TEST(BestLineTest, SpendsTheWeakestJobsCardsAndSurplusHearts) {
    const PerJob<unsigned> points{500, 300, 300, 900};
    // Jobs 1 and 2 tie at 300 and the card of job 1 goes. Two hearts are kept, a third makes the
    // first of them the card to spend, unless the flag holds hearts back; a hand of nothing but
    // hearts gives one up all the same.
    EXPECT_EQ(cheapestMoveCard(handOf({0, 4, 3, 2, 0, 4, 1, 3}), points, false), 6);
    EXPECT_EQ(cheapestMoveCard(handOf({0, 4, 3, 4, 0, 4, 1, 3}), points, false), 1);
    EXPECT_EQ(cheapestMoveCard(handOf({0, 4, 3, 4, 0, 4, 1, 3}), points, true), 6);
    EXPECT_EQ(cheapestMoveCard(handOf({3, 3, 3, 3, 3, 0, 3, 3}), points, false), 5);
    EXPECT_EQ(cheapestMoveCard(handOf({4, 4, 4, 4, 4, 4, 4, 4}), points, true), 0);
}

}  // namespace
}  // namespace kavo::test
