// What strengthening (qianghua) an equipment item costs, and how far the player's level lets it go.
#pragma once

#include <cstdint>

namespace kavo {

inline constexpr unsigned kMaxStrengthenLevel = 99;

// The gold for the step from `level`.
std::uint32_t strengthenCost(std::uint32_t baseCost, unsigned level);

// The cap as the player is told it, which is rounded.
unsigned strengthenCap(unsigned playerLevel);
// Tests against the cap before rounding.
bool isAboveStrengthenCap(unsigned level, unsigned playerLevel);

}  // namespace kavo
