/*
 * Builds items from their table rows, adds them to an account and works out their attributes.
 * Granting goes through makeWeapon, which finishes by calling updateAttributes.
 */
#include "server/player/Armoury.h"

#include <algorithm>

#include "core/data/tables/GameTables.h"
#include "equipment/evolution/EvolutionRules.h"
#include "server/Account.h"

namespace kavo::server {

serverWeaponInfo makeWeapon(const WeaponCell& row) {
    // Keeps the index into the experience table from passing the last stage, whatever the row
    // says.
    const auto stage = std::min<std::uint8_t>(row.initStage, kLastEvolveStage);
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
    // The id is given only here, once the item belongs to an account.
    weapon.itemId = account.newId();
    account.collectedWeapons.insert(cellId);
    return &weapon;
}

void updateAttributes(serverWeaponInfo& weapon, const WeaponCell& row) {
    const std::uint32_t level = weapon.strengthenLevel;
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        // Starts from the row each time, so repeated calls do not add up. Base 50 with growth 4 at
        // level 3 gives 62, plus the share of the evolution stage.
        weapon.attr[i] = row.baseAttr[i] + level * row.growthAttr[i] +
                         getWeaponEvolProper(level, weapon.evolveStage, row.evolveFactor[i]);
    }
}

}  // namespace kavo::server
