/*
 * Matches the stages passed by a sweep with the server's rewards and words them for the log.
 * calcSweepList yields one entry for each stage, and sweepLogLines turns such an entry into lines,
 * the position first and then whatever was won.
 */
#include "world/tower/SweepList.h"

#include <algorithm>

#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/UnitTables.h"
#include "ui/text/TextTable.h"

namespace kavo::Activity_Tower {

std::vector<rewardunit> calcSweepList(cengguan from, cengguan to, const std::vector<tower_reward>& rewards) {
    std::vector<rewardunit> list;
    // Nothing was passed if the end is not above the start.
    if (from.mapId() >= to.mapId()) return list;

    // The server's list begins with the start itself, unless nothing was cleared.
    const int firstRewarded = std::max(from.clearedCount(), 1);
    for (cengguan position = from.plus(1); position.clearedCount() <= to.clearedCount(); position = position.plus(1)) {
        // From stage 3 to 5 on floor 1, firstRewarded is 3, so stages 4 and 5 take rewards 1 and
        // 2, and reward 0 belongs to the start. From stage 0 it is 1, and stage 1 takes reward 0.
        const auto index = static_cast<std::size_t>(position.clearedCount() - firstRewarded);
        // A list that is too short gives an empty reward, so the stage still gets its position
        // line.
        list.push_back({position, index < rewards.size() ? rewards[index] : tower_reward{}});
    }
    return list;
}

std::vector<std::string> sweepLogLines(const rewardunit& swept) {
    const tower_reward& reward = swept.reward;
    std::vector<std::string> lines{formatKey("dlg_tower_tip4", swept.position.floor, swept.position.stage)};
    if (reward.exp != 0) lines.push_back(formatKey("dlg_tower_tip19", reward.exp));
    if (reward.skillStones != 0) lines.push_back(formatKey("dlg_tower_tip20", reward.skillStones));
    if (reward.gold != 0) lines.push_back(formatKey("dlg_tower_tip2", reward.gold));
    for (const tower_reward::unitreward& won : reward.units) {
        if (const UnitInfo* unit = GetUnitInfoByid(won.unitId))
            lines.push_back(formatKey("dlg_tower_tip24", unit->name));
    }
    for (const std::uint32_t id : reward.equipmentIds) {
        if (const WeaponCell* row = GetWeaponCellByid(id)) lines.push_back(formatKey("dlg_tower_tip25", row->name));
    }
    for (const std::uint32_t id : reward.fragmentIds) {
        // Returned by value, unlike the two rows above, so an id of 0 marks a missing fragment
        // instead of a null pointer.
        const unitfragment fragment = getFragByid(id);
        if (fragment.id != 0) lines.push_back(formatKey("dlg_tower_tip26", fragment.name));
    }
    return lines;
}

std::string positionText(cengguan position) {
    return formatKey("dlg_tower_tip0", position.floor, position.stage);
}

}  // namespace kavo::Activity_Tower
