/*
 * Finds bag items and daily tasks by id; the lookups that return a pointer need a null check,
 * while GetItemBagsTypeByid does that check itself and always returns a kind.
 */
#include "core/data/tables/RewardTables.h"

#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"

namespace kavo {

const ccItemClass* GetItemBagsCellByid(std::uint32_t id) {
    return g_tables.item(id);
}

ItemKind GetItemBagsTypeByid(std::uint32_t id) {
    const ccItemClass* item = GetItemBagsCellByid(id);
    return item ? item->kind : ItemKind::Ordinary;
}

const dailyTask* GetDailyTaskByid(std::uint32_t id) {
    return findRow(g_dailytaskinfo, &dailyTask::id, id);
}

}  // namespace kavo
