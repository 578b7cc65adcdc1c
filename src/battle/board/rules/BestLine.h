// The lines that the hint suggests and auto battle draws, and the move card that auto battle plays.
#pragma once

#include <vector>

#include "battle/board/rules/CardHand.h"

namespace kavo {

struct PartyLife;

inline constexpr int kFightingJobs = 4;
template <class T>
using PerJob = std::array<T, kFightingJobs>;

inline constexpr int kSlotMasks = 1 << kCardSlots;
using LineTable = std::array<std::vector<int>, kSlotMasks>;
// By slot mask: a longest line through those slots alone, in drawing order.
extern const LineTable g_optimalcard;

// Whether the party's life, less the damage that it expects, is down to the alarm level.
bool NeedAddHP(const PartyLife& life, int expectedDamage = 0);

// The longest line through the cards of one combat type; empty when the hand has none.
const std::vector<int>& longestLineOf(const CardHand& hand, int type);

// The line of the job whose length times damage per card is highest; empty when none would do any damage.
std::vector<int> strongestLine(const CardHand& hand, const PerJob<std::int64_t>& damagePerCard);
// What auto battle draws when nothing would do damage: the longest line of any job, else every slot in turn.
std::vector<int> fallbackLine(const CardHand& hand);

// Spends the cards of the weakest job first. Hearts are kept while the party needs them, and shed once there are
// three.
int cheapestMoveCard(const CardHand& hand, const PerJob<unsigned>& battlePoints, bool needsHealing);

}  // namespace kavo
