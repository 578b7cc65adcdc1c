#include "roster/LineupBonus.h"

#include <algorithm>

#include "core/data/tables/UnitTables.h"

namespace kavo {

std::array<Attributes, kTeamSize> lineupPercentages(const std::vector<ObjectUnitInfo>& units) {
    const auto isFielded = [&](std::uint32_t unitId) {
        return std::ranges::any_of(units,
                                   [=](const auto& unit) { return unit.inTeam() && unit.base.unitId == unitId; });
    };

    std::array<Attributes, kTeamSize> sums{};
    for (const LineUp& lineup : g_vlineup) {
        if (!std::ranges::all_of(lineup.members, isFielded)) continue;
        for (const ObjectUnitInfo& unit : units) {
            if (!unit.inTeam() || std::ranges::count(lineup.members, unit.base.unitId) == 0) continue;
            for (std::size_t i = 0; i < kAttributeCount; ++i) sums[unit.teamSlot - 1][i] += lineup.bonusPercent[i];
        }
    }
    return sums;
}

}  // namespace kavo
