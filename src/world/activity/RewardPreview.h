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

    // Icons close ranks when a drop has none. The two screens differ in what they leave out and in where a piece of
    // equipment is remembered.
    enum class Rules {
        // Drops without an id are left out; equipment keeps the slot of its drop.
        ActivityScreen,
        // Every drop takes part; equipment takes the slot of its icon.
        StageEntry,
    };

    void show(Node& parent, std::span<const itemlootinfo> drops, const std::array<Point, kSlots>& places, Rules rules);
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
