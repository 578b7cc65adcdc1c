// The tables of stages: what the world map shows of each, and what stands on its road in battle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/tables/Loot.h"

namespace kavo {

enum class StageKind : std::uint32_t { Normal = 1, Hard = 2, StoryBoss = 3 };

// A stage (diaoluo: drops). Stages form groups, which the look-ups call a focus, and groups form chapters.
struct Mapdiaoluounit {
    std::uint32_t areaId = 0;
    std::string firstName;         // the area's name
    std::uint32_t shownValue = 0;  // the recommended level
    std::uint32_t mapId = 0;       // of a story stage: chapter x 1000 + n
    std::uint32_t groupId = 0;     // chapter x 100 + group number
    std::string groupName;
    std::uint32_t actionPoints = 0;  // at the start of the battle
    std::uint32_t stamina = 0;       // the cost of one battle
    std::uint32_t reward1 = 0;       // the player's experience
    std::uint32_t dropExp = 0;       // the heroes' experience; see droppedUnitExp
    std::uint32_t crystals = 0;
    std::uint32_t gold = 0;
    std::uint32_t badgeValue = 0;   // the id of the shield that every boss of the map carries, 0 for none
    std::uint32_t shieldValue = 0;  // the boss's turn count while that shield is down
    StageKind kind{};
    std::uint32_t isBoss = 0;      // the last stage of a chapter
    std::uint32_t battleTime = 0;  // seconds
    std::uint32_t stones = 0;
    std::string desc;
    std::string name;
    std::string story;  // told before the first battle on a StoryBoss stage
    std::vector<itemlootinfo> drops;
};

// The experience of a war soul won on the stage, and so the level at which its drop list shows it.
inline std::uint32_t droppedUnitExp(const Mapdiaoluounit& stage) {
    constexpr std::uint32_t kFactor = 10;
    return stage.dropExp * kFactor;
}

// A monster, chest, buff or trigger tile on the road grid.
struct MapPlacement {
    std::uint32_t id = 0;
    std::int32_t column = 0;
    std::int32_t row = 0;
};
static_assert(sizeof(MapPlacement) == 12);

using BossMapPos = MapPlacement;
using EnmeyMapPos = MapPlacement;
using TreasureMapPos = MapPlacement;
using BuffMapPos = MapPlacement;
using ActionMapPos = MapPlacement;

struct CombatMap {
    std::uint32_t mapId = 0;
    std::uint32_t monsterId = 0;  // the boss that the stage screens show
    std::vector<BossMapPos> bosses;
    std::vector<EnmeyMapPos> enemies;
    std::vector<TreasureMapPos> treasures;
    std::vector<BuffMapPos> buffs;
    std::vector<ActionMapPos> actions;
};

extern const std::vector<Mapdiaoluounit>& g_vMapLoot;
extern const std::vector<CombatMap>& g_vCombatMap;

const CombatMap* GetCombatMapByMapId(std::uint32_t mapId);

// The first stage of an area, the stage with a map id (under three names), and the first stage of a group.
const Mapdiaoluounit* GetAreaName(std::uint32_t areaId);
const Mapdiaoluounit* GetDituName(std::uint32_t mapId);
const Mapdiaoluounit* GetMapWeatherInfo(std::uint32_t mapId);
const Mapdiaoluounit* GetFocusidbyDituid(std::uint32_t mapId);
const Mapdiaoluounit* GetMapUnitByFocusid(std::uint32_t groupId);

// These two fall back on the table's first row, and give null only when the table is empty.
const Mapdiaoluounit* GetMaxSceneidByFocus(std::uint32_t groupId);
const Mapdiaoluounit* GetMaxUnitByActivityDetail(std::uint32_t type, std::uint32_t difficultyIndex);

// The rest give 0, false or an empty text when nothing matches.
std::uint32_t GetFocusidBymapid(std::uint32_t mapId);
// The map id of a group's first stage.
std::uint32_t getEnterIdByMapId(std::uint32_t groupId);
// The stage's final-stage flag, not 0 when it ends its chapter (guandi: the bottom of a level).
std::uint32_t GetIsGuandiByMapid(std::uint32_t mapId);
std::uint32_t GetMaxFocusidByAreaid(std::uint32_t areaId);
std::uint8_t GetMaxStarByFocusid(std::uint32_t groupId);
// The last map id of that map's chapter, and the highest of its group.
std::uint32_t GetMaxMapidByBigMap(std::uint32_t mapId);
std::uint32_t GetMaxMapidbyMapid(std::uint32_t mapId);
// A group's name. Despite its own name, the first takes a group id.
std::string GetMapNameByMapid(std::uint32_t groupId);
std::string GetActivityNameByMapid(std::uint32_t mapId);

}  // namespace kavo
