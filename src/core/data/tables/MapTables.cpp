/*
 * Answers questions about stages by scanning g_vMapLoot. Row order matters: some look-ups take the
 * first match, some the last, and others compare ids to find the highest. Look-ups of a single
 * field go through fieldOf, which turns a missing row into an empty value.
 */
#include "core/data/tables/MapTables.h"

#include <algorithm>

#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"

namespace kavo {

namespace {

using Stage = Mapdiaoluounit;

constexpr std::uint32_t kStarsPerStage = 3;

const Stage* orFirstRow(const Stage* row) {
    // An empty table passes the null through, because front() must not be called on an empty
    // vector.
    return row || g_vMapLoot.empty() ? row : &g_vMapLoot.front();
}

template <typename Value>
Value fieldOf(const Stage* row, Value Stage::*field) {
    return row ? row->*field : Value{};
}

}  // namespace

const CombatMap* GetCombatMapByMapId(std::uint32_t mapId) {
    return g_tables.combatMap(mapId);
}

const Stage* GetAreaName(std::uint32_t areaId) {
    return findRow(g_vMapLoot, &Stage::areaId, areaId);
}

const Stage* GetDituName(std::uint32_t mapId) {
    return g_tables.stage(mapId);
}

const Stage* GetMapWeatherInfo(std::uint32_t mapId) {
    return g_tables.stage(mapId);
}

const Stage* GetFocusidbyDituid(std::uint32_t mapId) {
    return g_tables.stage(mapId);
}

const Stage* GetMapUnitByFocusid(std::uint32_t groupId) {
    return findRow(g_vMapLoot, &Stage::groupId, groupId);
}

const Stage* GetMaxSceneidByFocus(std::uint32_t groupId) {
    const Stage* highest = nullptr;
    for (const Stage& row : g_vMapLoot) {
        // Comparing ids makes the result independent of row order.
        if (row.groupId == groupId && (!highest || row.mapId > highest->mapId)) highest = &row;
    }
    return orFirstRow(highest);
}

const Stage* GetMaxUnitByActivityDetail(std::uint32_t type, std::uint32_t difficultyIndex) {
    // Type 1 with difficultyIndex 2 gives 203, which matches map ids 2030000 to 2039999. The last
    // such row is taken, whatever its id.
    const std::uint32_t prefix = (type + 1) * 100 + difficultyIndex + 1;
    return orFirstRow(findLastRow(g_vMapLoot, [prefix](const Stage& row) { return row.mapId / 10000 == prefix; }));
}

std::uint32_t GetFocusidBymapid(std::uint32_t mapId) {
    return fieldOf(findLastRow(g_vMapLoot, &Stage::mapId, mapId), &Stage::groupId);
}

std::uint32_t getEnterIdByMapId(std::uint32_t groupId) {
    return fieldOf(GetMapUnitByFocusid(groupId), &Stage::mapId);
}

std::uint32_t GetIsGuandiByMapid(std::uint32_t mapId) {
    return fieldOf(g_tables.stage(mapId), &Stage::isBoss);
}

std::uint32_t GetMaxFocusidByAreaid(std::uint32_t areaId) {
    std::uint32_t highest = 0;
    for (const Stage& row : g_vMapLoot) {
        if (row.areaId == areaId) highest = std::max(highest, row.groupId);
    }
    return highest;
}

std::uint8_t GetMaxStarByFocusid(std::uint32_t groupId) {
    // A group of four stages gives 12. The 8-bit result holds up to 85 stages (255).
    return static_cast<std::uint8_t>(kStarsPerStage * std::ranges::count(g_vMapLoot, groupId, &Stage::groupId));
}

std::uint32_t GetMaxMapidByBigMap(std::uint32_t mapId) {
    // Map 3012 gives chapter 3, which matches groups 300 to 399.
    const auto inChapter = [chapter = mapId / 1000](const Stage& row) { return row.groupId / 100 == chapter; };
    return fieldOf(findLastRow(g_vMapLoot, inChapter), &Stage::mapId);
}

std::uint32_t GetMaxMapidbyMapid(std::uint32_t mapId) {
    const auto start = std::ranges::find(g_vMapLoot, mapId, &Stage::mapId);
    std::uint32_t highest = 0;
    // The scan begins at the row of mapId, so earlier rows of the group do not count. If the id is
    // not found, start is the end, the loop never dereferences it, and the result is 0.
    for (auto row = start; row != g_vMapLoot.end(); ++row) {
        if (row->groupId == start->groupId) highest = std::max(highest, row->mapId);
    }
    return highest;
}

std::string GetMapNameByMapid(std::uint32_t groupId) {
    // The last row of the group supplies the name, whereas GetMapUnitByFocusid returns the first.
    return fieldOf(findLastRow(g_vMapLoot, &Stage::groupId, groupId), &Stage::groupName);
}

std::string GetActivityNameByMapid(std::uint32_t mapId) {
    return fieldOf(findLastRow(g_vMapLoot, &Stage::mapId, mapId), &Stage::groupName);
}

}  // namespace kavo
