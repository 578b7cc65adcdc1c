/*
 * Finds rows of the battle tables by id: monsters through g_tables, the other kinds with findRow
 * over the table's own vector.
 */
#include "core/data/tables/BattleTables.h"

#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"

namespace kavo {

const MonsterInfo* GetMonsterInfoByid(std::uint32_t id) {
    return g_tables.monster(id);
}

const newjingshenlichang* getJingshenlichangByid(std::uint32_t id) {
    return findRow(g_vjingshen, &newjingshenlichang::id, id);
}

const baoxianginfo* GetChestByid(std::uint32_t id) {
    return findRow(g_vbaoxianginfo, &baoxianginfo::id, id);
}

const buffinfo* GetBuffByid(std::uint32_t id) {
    return findRow(g_vbuffinfo, &buffinfo::id, id);
}

}  // namespace kavo
