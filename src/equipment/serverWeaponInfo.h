// One equipment item that a player owns. "Weapon" stands for armour too.
#pragma once

#include <array>
#include <cstdint>

#include "core/data/tables/Attributes.h"

namespace kavo {

class Packet;
struct WeaponCell;

// Where on its owner an item is worn.
enum EquipPos : std::uint8_t { kNotWorn = 0, kPosArms = 1, kPosClothes = 2, kPosTrousers = 3, kPosShoes = 4 };

struct serverWeaponInfo {
    std::uint32_t itemId = 0;
    std::uint32_t ownerUnitId = 0;  // the wearer's `uid`
    std::uint8_t equipPos = kNotWorn;
    std::uint32_t cellId = 0;  // row of the equipment table
    std::uint8_t strengthenLevel = 0;
    std::uint8_t evolveStage = 0;
    Attributes attr{};
    std::uint32_t evolveExp = 0;
    const WeaponCell* cell = nullptr;  // null when the table lacks `cellId`; valid until the tables are loaded again

    bool wornBy(std::uint32_t unitUid) const { return ownerUnitId == unitUid && equipPos != kNotWorn; }
};

// The evolution ("jinjie") experience at which each stage begins.
inline constexpr std::array<std::uint32_t, 5> weaponjinjieexp{0, 2000, 6000, 18000, 54000};

std::uint8_t weaponStageByExp(std::uint32_t evolveExp);

// Reads one item and looks up its table row.
serverWeaponInfo readWeapon(Packet& packet);

}  // namespace kavo
