// All configuration tables together. The client reads its own set through the views and look-ups of the topic headers;
// a server in the same process loads a set of its own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/data/tables/BattleTables.h"
#include "core/data/tables/DragonTables.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/MapTables.h"
#include "core/data/tables/ResourceTables.h"
#include "core/data/tables/RewardTables.h"
#include "core/data/tables/SkillTables.h"
#include "core/data/tables/TableFiles.h"  // the client's set, g_tables, beside its loaders
#include "core/data/tables/UnitTables.h"

namespace kavo {

// Rows that the server publishes and no screen reads.
using Egg = std::array<std::byte, 16>;
using shenmishangdian = std::array<std::byte, 34>;
using tujianReward = std::array<std::byte, 24>;
namespace dragon {
using DgNodeFile = std::array<std::byte, 20>;
}

extern const std::vector<Egg>& g_vEgg;
extern const std::vector<shenmishangdian>& g_vshenmishangdian;
extern const std::vector<tujianReward>& g_tujianrewardinfo;
extern const std::vector<dragon::DgNodeFile>& g_dragonfieldinfo;

struct GameTables {
    std::vector<UnitInfo> units;
    std::vector<LineUp> lineups;
    std::vector<LineUp> luckyLineups;
    std::vector<std::uint32_t> handbookLineupsS;
    std::vector<std::uint32_t> handbookLineupsA;
    std::vector<unitfragment> fragments;

    std::vector<Mapdiaoluounit> stages;
    std::vector<CombatMap> combatMaps;
    std::vector<MonsterInfo> monsters;
    std::vector<Guaiwutujian> monsterHandbook;
    std::vector<newjingshenlichang> shields;
    std::vector<baoxianginfo> chests;
    std::vector<buffinfo> buffs;
    std::vector<SkillInfo> skills;
    std::vector<SummonInfo> beasts;

    std::vector<WeaponCell> weapons;
    std::vector<WeaponTier> weaponSets;
    std::vector<ccCompound> forgeRecipes;
    std::vector<fuwenshiinfo> stones;

    ResourceTable unitResources;
    ResourceTable monsterResources;
    ResourceTable skillResources;
    ResourceTable objectResources;
    ResourceTable mapResources;
    ResourceTable beastResources;
    ResourceTable bossTalks;
    ResourceTable monsterSpeeches;
    ResourceTable mapSpeeches;
    ResourceTable defaultSpeeches;

    std::vector<ccItemClass> items;
    std::vector<AwardData> awards;
    std::vector<everydaysign> signInDays;
    std::vector<tableInvite> invitePacks;
    std::vector<dailyTask> dailyTasks;

    std::vector<dragon::DragonData> dragonRings;
    std::vector<dragon::DgbaoxiangReward> dragonBoxes;
    std::vector<dragon::DgScoreExchange> dragonExchanges;
    std::vector<dragon::DgDayRankReward> dragonDayRewards;
    std::vector<dragon::DgWeekRankReward> dragonWeekRewards;

    std::vector<Egg> eggs;
    std::vector<shenmishangdian> mysteryShop;
    std::vector<tujianReward> handbookRewards;
    std::vector<dragon::DgNodeFile> dragonField;

    // The first row with that id, or null. FindRow.h searches the other tables.
    const UnitInfo* unit(std::uint32_t id) const;
    const Mapdiaoluounit* stage(std::uint32_t mapId) const;
    const CombatMap* combatMap(std::uint32_t mapId) const;
    const MonsterInfo* monster(std::uint32_t id) const;
    const SkillInfo* skill(int id) const;
    const WeaponCell* weapon(std::uint32_t id) const;
    const ccItemClass* item(std::uint32_t id) const;
};

}  // namespace kavo
