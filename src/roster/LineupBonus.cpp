#include "roster/LineupBonus.h"

#include <algorithm>

#include "core/data/AttributeSources.h"

namespace kavo {

std::array<Attributes, kTeamSize> lineupPercentages(const std::vector<ObjectUnitInfo>& units,
                                                    const std::vector<LineUp>& table) {
    const auto isFielded = [&](std::uint32_t unitId) {
        return std::ranges::any_of(units,
                                   [=](const auto& unit) { return unit.inTeam() && unit.base.unitId == unitId; });
    };

    std::array<Attributes, kTeamSize> sums{};
    for (const LineUp& lineup : table) {
        if (!std::ranges::all_of(lineup.members, isFielded)) continue;
        for (const ObjectUnitInfo& unit : units) {
            if (!unit.inTeam() || std::ranges::count(lineup.members, unit.base.unitId) == 0) continue;
            addTo(sums[unit.teamSlot - 1], lineup.bonusPercent);
        }
    }
    return sums;
}

}  // namespace kavo
