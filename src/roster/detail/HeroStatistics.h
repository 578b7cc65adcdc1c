// The numbers that the hero screens show: a unit kind's growth, a war soul's final attributes and its combat power.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/Color.h"
#include "roster/ObjectUnitInfo.h"

namespace kavo {

class CMyInfo;
struct LineUp;

// Percentages, by team slot - 1.
using SlotPercentages = std::array<Attributes, kTeamSize>;

// The combat power of these attributes.
std::uint32_t attributeSum(const Attributes& attributes);

// The combat power that `unit` would have 119 levels on, by the growths of its table row's part.
std::uint32_t grownPower(const UnitInfoBase& unit, const UnitInfoBase& kind);

// What the player's equipment, talents and rune stones add to a war soul.
Attributes flatBonus(const CMyInfo& player, std::uint32_t uid);

// Each value raised by its percentage.
Attributes raisedBy(const Attributes& values, const Attributes& percent);

// While the world boss is fought, what the lucky lineups that the player's battle team completes add to a member of
// that team, in percent; nothing at other times or for a war soul outside the team.
Attributes luckyPercentages(const ObjectUnitInfo& unit);

// A war soul's attributes with its lineup percentages, then its flat bonus, then the percentages of its sets.
Attributes finalAttributes(const Attributes& base, const Attributes& lineupPercent, const Attributes& flat,
                           const SetBonus& sets);

// The combinations that name this unit, in table order.
std::vector<const LineUp*> combinationsOf(std::uint32_t memberId);

Color levelCapColor(unsigned levelCap);

// Appends the decimal digits, the least significant first, and returns how many they are.
unsigned countBits(std::uint32_t value, std::vector<unsigned>& digits);

}  // namespace kavo
