/*
 * Checks each table row for a combination whose members are all in the battle team, matching them
 * by unit id, and sums the bonuses per team slot. lineupPercentages and completesLineup share the
 * one test, so they agree on what is complete.
 */
#include "roster/LineupBonus.h"

#include <algorithm>

#include "core/data/AttributeSources.h"

namespace kavo {
namespace {

// Every member is in the team; one without members is complete for no one.
bool isComplete(const LineUp& lineup, const std::vector<ObjectUnitInfo>& units) {
    const auto isFielded = [&](std::uint32_t unitId) {
        return std::ranges::any_of(units,
                                   [=](const auto& unit) { return unit.inTeam() && unit.base.unitId == unitId; });
    };
    return !lineup.members.empty() && std::ranges::all_of(lineup.members, isFielded);
}

}  // namespace

std::array<Attributes, kTeamSize> lineupPercentages(const std::vector<ObjectUnitInfo>& units,
                                                    const std::vector<LineUp>& table) {
    std::array<Attributes, kTeamSize> sums{};
    for (const LineUp& lineup : table) {
        if (!isComplete(lineup, units)) continue;
        for (const ObjectUnitInfo& unit : units) {
            if (!unit.inTeam() || std::ranges::count(lineup.members, unit.base.unitId) == 0) continue;
            // inTeam() has let through only slots 1 to 4, so the index is 0 to 3. Bonuses add up
            // when a unit belongs to several completed combinations: 5 and 10 percent give 15.
            addTo(sums[unit.teamSlot - 1], lineup.bonusPercent);
        }
    }
    return sums;
}

bool completesLineup(const std::vector<ObjectUnitInfo>& units, const std::vector<LineUp>& table) {
    return std::ranges::any_of(table, [&](const LineUp& lineup) { return isComplete(lineup, units); });
}

}  // namespace kavo
