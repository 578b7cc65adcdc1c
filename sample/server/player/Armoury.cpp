#include "server/player/Armoury.h"

#include <algorithm>

#include "core/data/tables/GameTables.h"
#include "server/Account.h"

namespace kavo::server {

serverWeaponInfo makeWeapon(const WeaponCell& row) {
    const auto stage = std::min<std::uint8_t>(row.initStage, weaponjinjieexp.size() - 1);
    serverWeaponInfo weapon{.cellId = row.id,
                            .strengthenLevel = row.initStrengthen,
                            .evolveStage = stage,
                            .evolveExp = weaponjinjieexp[stage]};
    updateAttributes(weapon, row);
    return weapon;
}

serverWeaponInfo* grantWeapon(Account& account, const GameTables& tables, std::uint32_t cellId) {
    const WeaponCell* row = tables.weapon(cellId);
    if (!row) return nullptr;
    serverWeaponInfo& weapon = account.weapons.emplace_back(makeWeapon(*row));
    weapon.itemId = account.newId();
    account.collectedWeapons.insert(cellId);
    return &weapon;
}

void updateAttributes(serverWeaponInfo& weapon, const WeaponCell& row) {
    // The evolution bonus is the one that the client's evolution dialog previews.
    const std::uint32_t level = weapon.strengthenLevel;
    const std::uint32_t evolutionSteps = (level == 0 ? 0 : (level - 1) / 9) * weapon.evolveStage;
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        weapon.attr[i] = row.baseAttr[i] + level * row.growthAttr[i] + evolutionSteps * row.evolveFactor[i] / 40;
    }
}

}  // namespace kavo::server
