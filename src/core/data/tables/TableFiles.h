// The files that hold the configuration tables, and their loaders.
//
// A loader replaces its tables with what the stream holds. It reports no error: a missing or damaged file gives an
// empty table, and one that is shorter than its count says ends in zero records.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace kavo {

class File7zStream;
struct GameTables;

// The client's set. Only the loaders write it, and only the main thread touches it.
extern GameTables g_tables;

struct TableFile {
    const char* name;
    void (*load)(File7zStream&, GameTables&);
};

inline constexpr std::size_t kTableCount = 35;

// The tables that the server publishes. A table's position is its number on the wire.
extern const std::array<TableFile, kTableCount> kTableFiles;

void LoadUnitcfg(File7zStream& stream, GameTables& tables = g_tables);
void LoadMapcfg(File7zStream& stream, GameTables& tables = g_tables);
void LoadMonstercfg(File7zStream& stream, GameTables& tables = g_tables);
void LoadWeaponcfg(File7zStream& stream, GameTables& tables = g_tables);
void LoadEggcfg(File7zStream& stream, GameTables& tables = g_tables);
void LoadBaoxianginfocfg(File7zStream& stream, GameTables& tables = g_tables);
void LoadZhanhunziyuaninfocfg(File7zStream& stream, GameTables& tables = g_tables);
void LoadGuaiwuziyuaninfocfg(File7zStream& stream, GameTables& tables = g_tables);
void LoadSkillInfocfg(File7zStream& stream, GameTables& tables = g_tables);
void LoadJinengziyuaninfocfg(File7zStream& stream, GameTables& tables = g_tables);
void LoadDaojuziyuaninfocfg(File7zStream& stream, GameTables& tables = g_tables);
void LoadBuffinfocfg(File7zStream& stream, GameTables& tables = g_tables);
void LoadFuwenshiInfocfg(File7zStream& stream, GameTables& tables = g_tables);
void LoadDituziyuaninfocfg(File7zStream& stream, GameTables& tables = g_tables);
void LoadHunLuotishicfg(File7zStream& stream, GameTables& tables = g_tables);
void LoadAwardcfg(File7zStream& stream, GameTables& tables = g_tables);
void LoadLineupcfg(File7zStream& stream, GameTables& tables = g_tables);
void LoadLuckyLineupcfg(File7zStream& stream, GameTables& tables = g_tables);
void LoadWeaponTiercfg(File7zStream& stream, GameTables& tables = g_tables);
void Loadzhanhunsuipiancfg(File7zStream& stream, GameTables& tables = g_tables);
void Loadshenmishangdiancfg(File7zStream& stream, GameTables& tables = g_tables);
void Loadguandiduihuacfg(File7zStream& stream, GameTables& tables = g_tables);
void Loadjingshenlichang(File7zStream& stream, GameTables& tables = g_tables);
void Loaditembag(File7zStream& stream, GameTables& tables = g_tables);
void Loaditemcompose(File7zStream& stream, GameTables& tables = g_tables);
void LoadDragonField(File7zStream& stream, GameTables& tables = g_tables);
void LoadDragonData(File7zStream& stream, GameTables& tables = g_tables);
void LoadBaoxiangReward(File7zStream& stream, GameTables& tables = g_tables);
void LoadScoreexchange(File7zStream& stream, GameTables& tables = g_tables);
void LoadDayrankreward(File7zStream& stream, GameTables& tables = g_tables);
void LoadWeekrankreward(File7zStream& stream, GameTables& tables = g_tables);
void LoadEvertDaySign(File7zStream& stream, GameTables& tables = g_tables);
void LoadInviteuser(File7zStream& stream, GameTables& tables = g_tables);
void LoadDailyTask(File7zStream& stream, GameTables& tables = g_tables);
void LoadtujianReward(File7zStream& stream, GameTables& tables = g_tables);

// The summon-beast tables, which no server publishes.
void LoadSummonInfocfg(File7zStream& stream, GameTables& tables = g_tables);
void LoadZhaohuanshouziyuaninfocfg(File7zStream& stream, GameTables& tables = g_tables);

// Reads the monster handbook from the packaged or downloaded file of that name.
void LoadGuaiwutujiancfg(const char* name, GameTables& tables = g_tables);

// Reads all published tables from the files in a folder.
void loadTablesFrom(const std::string& folder, GameTables& tables);

}  // namespace kavo
