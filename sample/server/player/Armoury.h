// Making equipment items and keeping their attributes in step with their level and stage.
#pragma once

#include <cstdint>

#include "equipment/serverWeaponInfo.h"

namespace kavo {
struct GameTables;
}

namespace kavo::server {

struct Account;

// An unworn item of that row with no `itemId`, as a made-up player may own it too.
serverWeaponInfo makeWeapon(const WeaponCell& row);

// Adds a new item. Null when the table lacks the row; valid until the list next changes.
serverWeaponInfo* grantWeapon(Account& account, const GameTables& tables, std::uint32_t cellId);

// Works out the attributes after `strengthenLevel` or `evolveStage` has changed.
void updateAttributes(serverWeaponInfo& weapon, const WeaponCell& row);

}  // namespace kavo::server
