/*
 * Reads items from packets and derives evolution stages from experience.
 */
#include "equipment/serverWeaponInfo.h"

#include <algorithm>

#include "core/data/tables/EquipmentTables.h"
#include "core/net/Packet.h"

namespace kavo {

std::uint8_t weaponStageByExp(std::uint32_t evolveExp) {
    // The first threshold is 0, so the result never falls below 0: 1999 gives stage 0, 2000 gives
    // 1, and 54000 or more gives 4.
    const auto firstUnreached = std::ranges::upper_bound(weaponjinjieexp, evolveExp);
    return static_cast<std::uint8_t>(firstUnreached - weaponjinjieexp.begin() - 1);
}

serverWeaponInfo readWeapon(Packet& packet) {
    serverWeaponInfo weapon;
    packet >> weapon.itemId >> weapon.ownerUnitId >> weapon.equipPos >> weapon.cellId;
    packet >> weapon.strengthenLevel >> weapon.evolveStage >> weapon.attr >> weapon.evolveExp;
    weapon.cell = GetWeaponCellByid(weapon.cellId);
    return weapon;
}

}  // namespace kavo
