/*
 * Works out the level from the experience at each call, so no stored level can fall out of step,
 * and finds owned things by their ids.
 */
#include "server/Account.h"

#include "core/data/tables/FindRow.h"
#include "core/data/tables/Levels.h"

namespace kavo::server {

std::uint32_t Account::level() const {
    return getUserLvByExp(exp);
}

ObjectUnitInfo* Account::unit(std::uint32_t uid) {
    return findRow(units, &ObjectUnitInfo::uid, uid);
}

serverWeaponInfo* Account::weapon(std::uint32_t itemId) {
    return findRow(weapons, &serverWeaponInfo::itemId, itemId);
}

StoneInfo* Account::stone(std::uint32_t id) {
    return findRow(stones, &StoneInfo::id, id);
}

}  // namespace kavo::server
