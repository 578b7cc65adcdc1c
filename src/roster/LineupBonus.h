// What the heroes of a battle team gain from the combinations that they complete.
#pragma once

#include <array>
#include <vector>

#include "core/data/tables/UnitTables.h"
#include "roster/ObjectUnitInfo.h"

namespace kavo {

// Percentages, by team slot - 1. War souls outside the team play no part.
std::array<Attributes, kTeamSize> lineupPercentages(const std::vector<ObjectUnitInfo>& units,
                                                    const std::vector<LineUp>& table = g_vlineup);
// Whether the team completes a combination at all, even one whose percentages are all nothing.
bool completesLineup(const std::vector<ObjectUnitInfo>& units, const std::vector<LineUp>& table = g_vlineup);

}  // namespace kavo
