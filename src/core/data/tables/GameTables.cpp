/*
 * Defines the client's set of tables, the read-only views of it, and the id look-ups that any set
 * offers. A view is a reference to a member of g_tables, so it shows what that member holds at the
 * moment and needs no rebinding when the contents change. The look-ups search the object they are
 * called on, so those of a second set never touch the client's rows.
 */
#include "core/data/tables/GameTables.h"

#include "core/data/tables/FindRow.h"

namespace kavo {

// constinit makes the compiler refuse this line unless the object can be initialised at compile
// time. The tables therefore exist, empty, before any dynamic initialiser runs, whatever the order
// of the source files. The object is not const, so it can be filled later.
constinit GameTables g_tables;

// Writing has to go through g_tables, because the views are const. Assigning new contents to a
// member keeps its view valid, but row pointers and iterators taken earlier must be fetched again.
const std::vector<UnitInfo>& g_vUnitInfo = g_tables.units;
const std::vector<LineUp>& g_vlineup = g_tables.lineups;
const std::vector<LineUp>& g_vluckylineup = g_tables.luckyLineups;
const std::vector<std::uint32_t>& g_vpiclineups = g_tables.handbookLineupsS;
const std::vector<std::uint32_t>& g_vpiclineupa = g_tables.handbookLineupsA;
const std::vector<unitfragment>& g_vunitfragment = g_tables.fragments;
const std::vector<Mapdiaoluounit>& g_vMapLoot = g_tables.stages;
const std::vector<CombatMap>& g_vCombatMap = g_tables.combatMaps;
const std::vector<MonsterInfo>& g_vMonsterInfo = g_tables.monsters;
const std::vector<Guaiwutujian>& g_vGuaiwutujian = g_tables.monsterHandbook;
const std::vector<newjingshenlichang>& g_vjingshen = g_tables.shields;
const std::vector<baoxianginfo>& g_vbaoxianginfo = g_tables.chests;
const std::vector<buffinfo>& g_vbuffinfo = g_tables.buffs;
const std::vector<SkillInfo>& g_vskillinfo = g_tables.skills;
const std::vector<SummonInfo>& g_vsummoninfo = g_tables.beasts;
const std::vector<WeaponCell>& g_vWeaponCell = g_tables.weapons;
const std::vector<WeaponTier>& g_vWeaponTier = g_tables.weaponSets;
const std::vector<ccCompound>& g_vitemcomposeinfo = g_tables.forgeRecipes;
const std::vector<fuwenshiinfo>& g_vfuwenshiinfo = g_tables.stones;
// The ten resource views share one type, so the compiler would accept a view bound to the wrong
// member.
const ResourceTable& g_vzhanhunziyuaninfo = g_tables.unitResources;
const ResourceTable& g_vguaiwuziyuaninfo = g_tables.monsterResources;
const ResourceTable& g_vjinengziyuaninfo = g_tables.skillResources;
const ResourceTable& g_vdaojuziyuaninfo = g_tables.objectResources;
const ResourceTable& g_vdituziyuaninfo = g_tables.mapResources;
const ResourceTable& g_vzhaohuanshouziyuaninfo = g_tables.beastResources;
const ResourceTable& g_vguandiduihuainfo = g_tables.bossTalks;
const ResourceTable& g_vhunluotishiguaiwu = g_tables.monsterSpeeches;
const ResourceTable& g_vhunluotishiditu = g_tables.mapSpeeches;
const ResourceTable& g_vhunluotishimoren = g_tables.defaultSpeeches;
const std::vector<ccItemClass>& g_vitembaginfo = g_tables.items;
const std::vector<AwardData>& g_vaward = g_tables.awards;
const std::vector<everydaysign>& g_everydaysigninfo = g_tables.signInDays;
const std::vector<tableInvite>& g_inviteuserinfo = g_tables.invitePacks;
const std::vector<dailyTask>& g_dailytaskinfo = g_tables.dailyTasks;
const std::vector<dragon::DragonData>& g_dragondatainfo = g_tables.dragonRings;
const std::vector<dragon::DgbaoxiangReward>& g_baoxiangrewardinfo = g_tables.dragonBoxes;
const std::vector<dragon::DgScoreExchange>& g_scoreexchangeinfo = g_tables.dragonExchanges;
const std::vector<dragon::DgDayRankReward>& g_dayrankrewardinfo = g_tables.dragonDayRewards;
const std::vector<dragon::DgWeekRankReward>& g_weekrankrewardinfo = g_tables.dragonWeekRewards;
// The rows of these last four views are plain byte arrays without named fields.
const std::vector<Egg>& g_vEgg = g_tables.eggs;
const std::vector<shenmishangdian>& g_vshenmishangdian = g_tables.mysteryShop;
const std::vector<tujianReward>& g_tujianrewardinfo = g_tables.handbookRewards;
const std::vector<dragon::DgNodeFile>& g_dragonfieldinfo = g_tables.dragonField;

const UnitInfo* GameTables::unit(std::uint32_t id) const {
    // The id lies inside the nested `base`, which a pointer to member cannot reach, so this search
    // needs a predicate.
    return findRow(units, [id](const UnitInfo& row) { return row.base.unitId == id; });
}

const Mapdiaoluounit* GameTables::stage(std::uint32_t mapId) const {
    // If a map id occurs twice, this gives the first row, while GetFocusidBymapid reads the last
    // one.
    return findRow(stages, &Mapdiaoluounit::mapId, mapId);
}

const CombatMap* GameTables::combatMap(std::uint32_t mapId) const {
    return findRow(combatMaps, &CombatMap::mapId, mapId);
}

const MonsterInfo* GameTables::monster(std::uint32_t id) const {
    return findRow(monsters, &MonsterInfo::id, id);
}

const SkillInfo* GameTables::skill(int id) const {
    return findRow(skills, &SkillInfo::id, id);
}

const WeaponCell* GameTables::weapon(std::uint32_t id) const {
    return findRow(weapons, &WeaponCell::id, id);
}

const ccItemClass* GameTables::item(std::uint32_t id) const {
    return findRow(items, &ccItemClass::id, id);
}

}  // namespace kavo
