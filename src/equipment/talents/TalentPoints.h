// Talent points: one for every two levels of the player, and one spent on each level of a talent.
#pragma once

#include <cstdint>

#include "core/data/CMyInfo.h"

namespace kavo {

// A talent that is higher than the points left takes none of them.
inline std::uint32_t unspentTalentPoints(const CMyInfo& player) {
    std::uint32_t points = player.level / 2;
    for (const std::int32_t talentLevel : player.talentLevels) {
        const auto spent = static_cast<std::uint32_t>(talentLevel);
        if (points >= spent) points -= spent;
    }
    return points;
}

}  // namespace kavo
