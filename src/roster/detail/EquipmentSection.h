// The top of the detail page's canvas: a war soul's four equipment slots, and the bonuses of the sets that it wears.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/data/tables/EquipmentTables.h"
#include "shop/othuserinfo.h"

namespace kavo {

class Menu;
class Node;
struct DetailCanvas;

class EquipmentSection {
public:
    // Without an owner the war souls are the player's own.
    EquipmentSection(std::optional<othuserinfo> owner, std::function<void()> onSlotTapped);

    // The canvas grows by the section's height.
    void addTo(DetailCanvas& canvas, std::uint32_t uid) const;
    std::vector<WeaponTier> wornSets(std::uint32_t uid) const;

private:
    const serverWeaponInfo* wornAt(std::uint32_t uid, int slot) const;
    void addSlot(Node& canvas, Menu& menu, int slot, const serverWeaponInfo* item, float y) const;

    std::optional<othuserinfo> m_owner;
    std::function<void()> m_onSlotTapped;
};

}  // namespace kavo
