/*
 * Spreads copies of the player's items, or made-up ones from table rows, over the tabs, and later
 * patches those copies from server replies. The add methods append items, so a caller starts from
 * a fresh BagLists, adds, then sorts. The patches neither sort again nor touch the player's own
 * data.
 */
#include "equipment/bag/BagLists.h"

#include <algorithm>

#include "core/data/CMyInfo.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/FindRow.h"
#include "equipment/WeaponMessages.h"
#include "equipment/bag/ForgeMaterials.h"

namespace kavo {

void BagLists::addOwned(BagPage page) {
    if (page == BagPage::View) m_stacks = g_pItemBag->items();
    const int firstTab = page == BagPage::View ? 0 : kFirstWorkTab;
    for (const serverWeaponInfo& item : g_pMyInfo->weapons) {
        // Keeps items for exactly one job: a mask of 4 passes with job 2, while a mask with two
        // bits never equals a single shifted bit.
        if (!item.cell || item.cell->jobMask != 1 << item.cell->job()) continue;
        if (page == BagPage::Forge && !forgeRecipeOf(item.cell->id)) continue;
        m_items[firstTab + item.cell->job()].push_back(item);
    }
}

void BagLists::addCandidates(const std::vector<std::uint32_t>& cellIds) {
    std::uint32_t number = 0;
    for (const std::uint32_t cellId : cellIds) {
        // Counts skipped ids too, so an item's id is its place in cellIds from 1: if the second of
        // three has no row, the items get 1 and 3.
        ++number;
        const WeaponCell* row = GetWeaponCellByid(cellId);
        if (!row || row->wornPosition() == kNotWorn) continue;
        m_items[row->wornPosition() - kPosArms].push_back(
            {.itemId = number, .cellId = cellId, .attr = row->baseAttr, .cell = row});
    }
}

void BagLists::sort(Order order) {
    for (Items& items : m_items) std::ranges::stable_sort(items, order);
}

serverWeaponInfo* BagLists::find(std::uint32_t itemId) {
    for (int tab = 0; tab < kJobTabs; ++tab) {
        if (serverWeaponInfo* item = findRow(m_items[tab], &serverWeaponInfo::itemId, itemId)) return item;
    }
    return nullptr;
}

void BagLists::apply(const StrengthenReply& reply) {
    if (serverWeaponInfo* item = find(reply.itemId)) {
        item->strengthenLevel = reply.level;
        item->attr = reply.attr;
    }
}

void BagLists::apply(const EvolveWeaponReply& reply) {
    if (serverWeaponInfo* item = find(reply.itemId)) {
        item->evolveStage = weaponStageByExp(reply.evolveExp);
        item->attr = reply.attr;
    }
    // The removal comes after the patch because erasing from a vector moves its items, and the
    // pointer from find would no longer be good.
    for (int tab = 0; tab < kJobTabs; ++tab) {
        std::erase_if(m_items[tab], [&](const serverWeaponInfo& item) {
            return std::ranges::count(reply.consumedItems, item.itemId) != 0;
        });
    }
}

}  // namespace kavo
