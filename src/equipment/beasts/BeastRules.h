// The figures and pictures that the screens show of a summon beast.
#pragma once

#include <cstddef>
#include <string>

#include "equipment/beasts/Summmon.h"

namespace kavo {

struct SkillInfo;

inline constexpr std::uint8_t kMaxBeastEnergy = 12;

// Positions in a beast's resource row.
enum class BeastPicture : std::size_t { Icon = 1, InPosition = 2, Large = 3 };

// Empty for a beast that has none.
std::string beastPicture(const Summmon& beast, BeastPicture kind);

// How full the beast's bar is: its whole experience against the start of the next level. 0 without a table row.
float beastExpShare(const Summmon& beast);

std::int64_t beastSkillValue(const SkillInfo& skill, std::uint8_t level);
// Empty for an effect that has no icon among the beasts.
std::string beastSkillIcon(const SkillInfo& skill);

}  // namespace kavo
