#include "equipment/StrengthenRules.h"

#include <algorithm>
#include <limits>

namespace kavo {
namespace {

constexpr unsigned kCapPercentOfPlayerLevel = 165;

}  // namespace

std::uint32_t strengthenCost(std::uint32_t baseCost, unsigned level) {
    if (level == 0) return baseCost;
    // Single precision, so that the figure is the one that the server charges.
    const float cost = static_cast<float>(std::uint64_t{baseCost} * level) * (static_cast<float>(level) / 10 + 1);
    return static_cast<std::uint32_t>(std::min<double>(cost, std::numeric_limits<std::uint32_t>::max()));
}

unsigned strengthenCap(unsigned playerLevel) {
    return std::min((playerLevel * kCapPercentOfPlayerLevel + 50) / 100, kMaxStrengthenLevel);
}

bool isAboveStrengthenCap(unsigned level, unsigned playerLevel) {
    return level * 100 > playerLevel * kCapPercentOfPlayerLevel;
}

}  // namespace kavo
