// The items chosen for the forge (zhuzao), all of one table row, and whether they and the blueprints are enough.
#pragma once

#include <vector>

#include "equipment/weaponItem.h"

namespace kavo {

struct ccCompound;

// Null for a row that cannot be forged, which includes one whose result the equipment table lacks.
const ccCompound* forgeRecipeOf(std::uint32_t materialCellId);
std::uint32_t blueprintsHeld(const ccCompound& recipe);

class ForgeMaterials {
public:
    // An item of the chosen row joins the materials or leaves them. Any other starts a new choice, together with the
    // weakest of its equals among `listed`, the items of its tab.
    void tap(const weaponItem& tapped, const std::vector<serverWeaponInfo>& listed);
    void clear() { m_entries.clear(); }

    const std::vector<weaponItem>& entries() const { return m_entries; }
    bool isContainItem(std::uint32_t itemId) const;
    std::vector<std::uint32_t> itemIds() const;
    // Null while nothing is chosen.
    const ccCompound* recipe() const;

private:
    void getCompoundWeapon(const weaponItem& tapped, const std::vector<serverWeaponInfo>& listed);
    void deleteItem(std::uint32_t itemId);

    std::vector<weaponItem> m_entries;
};

}  // namespace kavo
