/*
 * Looks up, changes and removes stacks by searching one vector; changing a stack in place and
 * appending new ones keeps the order of arrival.
 */
#include "core/data/ccItemBags.h"

#include <algorithm>

#include "core/data/MostOwned.h"
#include "core/data/tables/FindRow.h"

namespace kavo {

std::unique_ptr<ccItemBags> g_pItemBag;

ccItemInstance* ccItemBags::findItemById(std::uint32_t id) {
    return findLastRow(m_items, &ccItemInstance::id, id);
}

ccItemInstance* ccItemBags::findFirstItemByClassId(std::uint32_t classId) {
    return findRow(m_items, &ccItemInstance::classId, classId);
}

void ccItemBags::update(const ccItemInstance& item) {
    if (ccItemInstance* held = findItemById(item.id)) {
        *held = item;
    } else if (hasRoom(m_items.size())) {
        // Reached only for an id that the bag does not hold; a full bag drops such a stack
        // silently.
        addItemToBagsFromDB(item);
    }
}

void ccItemBags::removeItemById_Ptr(std::uint32_t id) {
    const auto item = std::ranges::find(m_items, id, &ccItemInstance::id);
    if (item != m_items.end()) m_items.erase(item);
}

}  // namespace kavo
