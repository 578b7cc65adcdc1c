/*
 * Connects each configuration file to the tables it fills. Every loader passes its tables to the
 * load helper, which reads them one after another from the stream through a TableReader.
 * loadTablesFrom walks kTableFiles, opens one stream per file and calls the paired loader. The
 * monster handbook and the two summon-beast tables are not in that list and have to be loaded by
 * separate calls.
 */
#include "core/data/tables/TableFiles.h"

#include "core/data/File7zStream.h"
#include "core/data/tables/GameTables.h"
#include "core/data/tables/RowLayouts.h"

namespace kavo {

namespace {

// The order of the arguments is the order of the tables in the file. Nothing in the stream names a
// table, so a swapped pair goes unnoticed if the types allow it. A counted table is replaced, not
// appended to, so loading twice leaves no duplicates.
template <typename... Tables>
void load(File7zStream& stream, Tables&... tables) {
    TableReader reader(stream);
    reader(tables...);
}

}  // namespace

// The number of entries must equal kTableCount. One too many does not compile, but one too few
// leaves a last entry with a null name and a null loader, which loadTablesFrom would still use.
const std::array<TableFile, kTableCount> kTableFiles{{
    {"unitserver.bin", LoadUnitcfg},
    {"clientmap.bin", LoadMapcfg},
    {"clientguaiwu.bin", LoadMonstercfg},
    {"weaponinfocfg.bin", LoadWeaponcfg},
    {"Egginfocfg.bin", LoadEggcfg},
    {"baoxiangchanchucfg.bin", LoadBaoxianginfocfg},
    {"zhanhunziyuan.bin", LoadZhanhunziyuaninfocfg},
    {"guaiwuziyuan.bin", LoadGuaiwuziyuaninfocfg},
    {"skill.bin", LoadSkillInfocfg},
    {"jinengziyuan.bin", LoadJinengziyuaninfocfg},
    {"daojuziyuan.bin", LoadDaojuziyuaninfocfg},
    {"buffinfo.bin", LoadBuffinfocfg},
    {"fuwenshiinfo.bin", LoadFuwenshiInfocfg},
    {"map_res.bin", LoadDituziyuaninfocfg},
    {"speeker.bin", LoadHunLuotishicfg},
    {"award.bin", LoadAwardcfg},
    {"lineup.bin", LoadLineupcfg},
    {"luckylineup.bin", LoadLuckyLineupcfg},
    {"weapontier.bin", LoadWeaponTiercfg},
    {"unitfragment.bin", Loadzhanhunsuipiancfg},
    {"shenmishangdian.bin", Loadshenmishangdiancfg},
    {"guandiduihua.bin", Loadguandiduihuacfg},
    {"jingshen.bin", Loadjingshenlichang},
    {"itemclass.bin", Loaditembag},
    {"compound.bin", Loaditemcompose},
    {"dragonfield.bin", LoadDragonField},
    {"dragondata.bin", LoadDragonData},
    {"dragonbaoxiangreward.bin", LoadBaoxiangReward},
    {"dragonscore.bin", LoadScoreexchange},
    {"dragondayrankreward.bin", LoadDayrankreward},
    {"dragonweekrankreward.bin", LoadWeekrankreward},
    {"meiriqiandao.bin", LoadEvertDaySign},
    {"inviteuser.bin", LoadInviteuser},
    {"dailytask.bin", LoadDailyTask},
    {"tujianreward.bin", LoadtujianReward},
}};

// The default for tables applies only to calls by name. A call through TableFile::load has to pass
// both arguments, as loadTablesFrom does.
void LoadUnitcfg(File7zStream& stream, GameTables& tables) {
    load(stream, tables.units);
}

void LoadMapcfg(File7zStream& stream, GameTables& tables) {
    // One file holds both tables, stages first. The combat maps are read from wherever the stages
    // end, so a wrong stage layout spoils them too.
    load(stream, tables.stages, tables.combatMaps);
}

void LoadMonstercfg(File7zStream& stream, GameTables& tables) {
    load(stream, tables.monsters);
}

void LoadWeaponcfg(File7zStream& stream, GameTables& tables) {
    load(stream, tables.weapons);
}

void LoadEggcfg(File7zStream& stream, GameTables& tables) {
    load(stream, tables.eggs);
}

void LoadBaoxianginfocfg(File7zStream& stream, GameTables& tables) {
    load(stream, tables.chests);
}

void LoadZhanhunziyuaninfocfg(File7zStream& stream, GameTables& tables) {
    load(stream, tables.unitResources);
}

void LoadGuaiwuziyuaninfocfg(File7zStream& stream, GameTables& tables) {
    load(stream, tables.monsterResources);
}

void LoadSkillInfocfg(File7zStream& stream, GameTables& tables) {
    load(stream, tables.skills);
}

void LoadJinengziyuaninfocfg(File7zStream& stream, GameTables& tables) {
    load(stream, tables.skillResources);
}

void LoadDaojuziyuaninfocfg(File7zStream& stream, GameTables& tables) {
    load(stream, tables.objectResources);
}

void LoadBuffinfocfg(File7zStream& stream, GameTables& tables) {
    load(stream, tables.buffs);
}

void LoadFuwenshiInfocfg(File7zStream& stream, GameTables& tables) {
    load(stream, tables.stones);
}

void LoadDituziyuaninfocfg(File7zStream& stream, GameTables& tables) {
    load(stream, tables.mapResources);
}

void LoadHunLuotishicfg(File7zStream& stream, GameTables& tables) {
    // The three speech tables are told apart only by this order: by monster, by map, then the
    // default lines.
    load(stream, tables.monsterSpeeches, tables.mapSpeeches, tables.defaultSpeeches);
}

void LoadAwardcfg(File7zStream& stream, GameTables& tables) {
    load(stream, tables.awards);
}

void LoadLineupcfg(File7zStream& stream, GameTables& tables) {
    // Three lists follow each other in this file: the line-ups, then the handbook's S list and its
    // A list.
    load(stream, tables.lineups, tables.handbookLineupsS, tables.handbookLineupsA);
}

void LoadLuckyLineupcfg(File7zStream& stream, GameTables& tables) {
    load(stream, tables.luckyLineups);
}

void LoadWeaponTiercfg(File7zStream& stream, GameTables& tables) {
    load(stream, tables.weaponSets);
}

void Loadzhanhunsuipiancfg(File7zStream& stream, GameTables& tables) {
    load(stream, tables.fragments);
}

void Loadshenmishangdiancfg(File7zStream& stream, GameTables& tables) {
    load(stream, tables.mysteryShop);
}

void Loadguandiduihuacfg(File7zStream& stream, GameTables& tables) {
    load(stream, tables.bossTalks);
}

void Loadjingshenlichang(File7zStream& stream, GameTables& tables) {
    load(stream, tables.shields);
}

void Loaditembag(File7zStream& stream, GameTables& tables) {
    load(stream, tables.items);
}

void Loaditemcompose(File7zStream& stream, GameTables& tables) {
    load(stream, tables.forgeRecipes);
}

void LoadDragonField(File7zStream& stream, GameTables& tables) {
    load(stream, tables.dragonField);
}

void LoadDragonData(File7zStream& stream, GameTables& tables) {
    load(stream, tables.dragonRings);
}

void LoadBaoxiangReward(File7zStream& stream, GameTables& tables) {
    load(stream, tables.dragonBoxes);
}

void LoadScoreexchange(File7zStream& stream, GameTables& tables) {
    load(stream, tables.dragonExchanges);
}

void LoadDayrankreward(File7zStream& stream, GameTables& tables) {
    load(stream, tables.dragonDayRewards);
}

void LoadWeekrankreward(File7zStream& stream, GameTables& tables) {
    load(stream, tables.dragonWeekRewards);
}

void LoadEvertDaySign(File7zStream& stream, GameTables& tables) {
    // A day has no readRow overload, so the stream reads it as one raw value of 56 bytes. The
    // order of the struct's fields is thus the file layout, and adding a field would break it.
    load(stream, tables.signInDays);
}

void LoadInviteuser(File7zStream& stream, GameTables& tables) {
    // Read raw as well, 12 bytes per row.
    load(stream, tables.invitePacks);
}

void LoadDailyTask(File7zStream& stream, GameTables& tables) {
    load(stream, tables.dailyTasks);
}

void LoadtujianReward(File7zStream& stream, GameTables& tables) {
    load(stream, tables.handbookRewards);
}

void LoadSummonInfocfg(File7zStream& stream, GameTables& tables) {
    // This loader is not in kTableFiles, so loadTablesFrom never runs it; a caller has to supply
    // the stream.
    load(stream, tables.beasts);
}

void LoadZhaohuanshouziyuaninfocfg(File7zStream& stream, GameTables& tables) {
    load(stream, tables.beastResources);
}

void LoadGuaiwutujiancfg(const char* name, GameTables& tables) {
    // Opens its own stream, unlike the other loaders, and by asset name instead of by path. The
    // stream is local and ends with the call.
    File7zStream stream(File7zStream::Mode::ReadAsset, name);
    load(stream, tables.monsterHandbook);
}

void loadTablesFrom(const std::string& folder, GameTables& tables) {
    // A fresh stream for each file keeps a missing or damaged one from shifting the next; the loop
    // goes on regardless. Tables outside the list keep what they held.
    for (const TableFile& file : kTableFiles) {
        // The slash is always added, so the folder comes without one: "data" gives
        // "data/unitserver.bin". An empty folder would give "/unitserver.bin", a path from the
        // root and not from the current folder.
        File7zStream stream(File7zStream::Mode::ReadPath, folder + '/' + file.name);
        file.load(stream, tables);
    }
}

}  // namespace kavo
