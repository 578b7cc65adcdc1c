// The first two drops of an activity map: their icons, empty frames in the places left over, and what a tap opens.
#pragma once

#include <array>
#include <span>

#include "core/data/tables/Loot.h"
#include "scene/Node.h"

namespace kavo {

class RewardPreview {
public:
    static constexpr std::size_t kSlots = 2;
    static constexpr Size kTapSize{96, 73};

    // Icons close ranks when a drop has none. This says whether a piece of equipment takes its slot along.
    enum class EquipmentSlot { OfItsDrop, OfItsIcon };

    void show(Node& parent, std::span<const itemlootinfo> drops, const std::array<Point, kSlots>& places,
              EquipmentSlot equipmentSlot);
    // Opens the details of what the slot holds, if the tables know it.
    void OnWeaponClick(Node* screen, std::size_t slot) const;

private:
    struct Slot {
        std::uint32_t equipmentId = 0;
        std::uint32_t unitId = 0;
    };

    std::array<Slot, kSlots> m_slots;
};

}  // namespace kavo
