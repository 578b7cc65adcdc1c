// How the rows that are not stored as their own bytes lie in their files.
#pragma once

#include "core/data/tables/GameTables.h"
#include "core/data/tables/TableReader.h"

namespace kavo {

// TableReader picks these overloads by a compile-time check and falls back to the stream's own
// operator when it finds none. An overload for a new row type must therefore be declared here,
// ahead of the code that loads it.
void readRow(TableReader& in, UnitInfo& row);
void readRow(TableReader& in, LineUp& row);
void readRow(TableReader& in, unitfragment& row);
void readRow(TableReader& in, Mapdiaoluounit& row);
void readRow(TableReader& in, CombatMap& row);
void readRow(TableReader& in, MonsterInfo& row);
void readRow(TableReader& in, Guaiwutujian& row);
void readRow(TableReader& in, newjingshenlichang& row);
void readRow(TableReader& in, baoxianginfo& row);
void readRow(TableReader& in, buffinfo& row);
void readRow(TableReader& in, SkillInfo& row);
void readRow(TableReader& in, SummonInfo& row);
void readRow(TableReader& in, WeaponCell& row);
void readRow(TableReader& in, WeaponTier& row);
void readRow(TableReader& in, fuwenshiinfo& row);
void readRow(TableReader& in, zhanhunziyuaninfo& row);
void readRow(TableReader& in, ccItemClass& row);
void readRow(TableReader& in, AwardData& row);
void readRow(TableReader& in, dailyTask& row);
// The dragon types live in a nested namespace, but the TableReader argument brings kavo into the
// lookup, so the reader still finds these two.
void readRow(TableReader& in, dragon::DragonData& row);
void readRow(TableReader& in, dragon::DgScoreExchange& row);

}  // namespace kavo
