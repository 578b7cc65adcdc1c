// What a rune stone is worth, where it can be worn, and in which order the bonuses are listed.
#pragma once

#include "equipment/stones/StoneInfo.h"

namespace kavo {

inline constexpr int kStoneSlots = 8;
// The player's level at which each slot opens.
inline constexpr std::array<int, kStoneSlots> kStoneSlotLevels{0, 0, 10, 15, 20, 25, 30, 35};

// Its kind and quality exist.
bool isValidStone(const StoneInfo& stone);
// It is valid and has a table row.
bool isKnownStone(const StoneInfo& stone);
bool isWorn(const StoneInfo& stone);

// At its level; 0 without a table row.
std::uint32_t stoneBonus(const StoneInfo& stone);
// How much of its level is done, from 0 to 1; 1 at the last level.
float stoneLevelFraction(const StoneInfo& stone);

// The worn stones, at most one for each row of the bonus list: those for cards in reverse, then those for figures.
std::vector<StoneInfo> bonusOrder(const std::vector<StoneInfo>& stones);

}  // namespace kavo
