/*
 * Keeps the pieces picked for a forge as one list whose entries share a `cellId`, so the recipe is
 * looked up from the front entry and not stored. A tap either starts a fresh list or toggles one
 * piece of the current row. Blueprints are counted in the item bag at each call and are no part of
 * the choice.
 */
#include "equipment/bag/ForgeMaterials.h"

#include <algorithm>

#include "core/data/ccItemBags.h"
#include "core/data/tables/EquipmentTables.h"
#include "equipment/WeaponOrders.h"

namespace kavo {

const ccCompound* forgeRecipeOf(std::uint32_t materialCellId) {
    const ccCompound* recipe = GetWeaponItemByid(materialCellId);
    // Refusing zero pieces keeps `pieces - 1` in `getCompoundWeapon` from wrapping round, and the
    // check of the result row lets the panel dereference it untested.
    return recipe && recipe->pieces != 0 && GetWeaponCellByid(recipe->resultCellId) ? recipe : nullptr;
}

std::uint32_t blueprintsHeld(const ccCompound& recipe) {
    const ccItemInstance* stack = g_pItemBag->findFirstItemByClassId(recipe.blueprintClassId);
    return stack ? stack->count : 0;
}

void ForgeMaterials::tap(const weaponItem& tapped, const std::vector<serverWeaponInfo>& listed) {
    const ccCompound* chosen = recipe();
    if (!chosen || chosen->materialCellId != tapped.info.cellId) {
        getCompoundWeapon(tapped, listed);
    } else if (isContainItem(tapped.info.itemId)) {
        // Taking out the last piece ends the choice, as `recipe` is then null.
        deleteItem(tapped.info.itemId);
    } else if (m_entries.size() < chosen->pieces) {
        m_entries.push_back(tapped);
    }
}

void ForgeMaterials::getCompoundWeapon(const weaponItem& tapped, const std::vector<serverWeaponInfo>& listed) {
    m_entries.clear();
    const ccCompound* wanted = forgeRecipeOf(tapped.info.cellId);
    if (!wanted) return;

    for (const serverWeaponInfo& item : listed) {
        if (item.cellId == tapped.info.cellId && item.itemId != tapped.info.itemId) {
            m_entries.push_back({tapped.kind, item});
        }
    }
    std::ranges::stable_sort(m_entries, compareweaponlowlv, &weaponItem::info);
    // One place is left for the tapped item, whatever its strength. With 3 pieces wanted and 5
    // equals, the 2 weakest stay and the tapped one makes 3; with 1 equal the list ends at 2, one
    // short.
    if (m_entries.size() >= wanted->pieces) m_entries.resize(wanted->pieces - 1);
    m_entries.push_back(tapped);
}

bool ForgeMaterials::isContainItem(std::uint32_t itemId) const {
    return std::ranges::any_of(m_entries, [itemId](const weaponItem& entry) { return entry.info.itemId == itemId; });
}

void ForgeMaterials::deleteItem(std::uint32_t itemId) {
    std::erase_if(m_entries, [itemId](const weaponItem& entry) { return entry.info.itemId == itemId; });
}

std::vector<std::uint32_t> ForgeMaterials::itemIds() const {
    std::vector<std::uint32_t> ids;
    for (const weaponItem& entry : m_entries) ids.push_back(entry.info.itemId);
    return ids;
}

const ccCompound* ForgeMaterials::recipe() const {
    return m_entries.empty() ? nullptr : forgeRecipeOf(m_entries.front().info.cellId);
}

}  // namespace kavo
