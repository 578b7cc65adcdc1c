// Putting equipment on and strengthening it.
#include <algorithm>

#include "core/data/tables/GameTables.h"
#include "equipment/StrengthenRules.h"
#include "equipment/WeaponMessages.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/Armoury.h"
#include "server/player/DailyTasks.h"
#include "server/player/Money.h"

namespace kavo::server {
namespace {

// Raises an item's level for gold and moves items on and off heroes. onStrengthen and onEquip read
// the request, look the item up in the account, let strengthen, putOn or takeOff do the work, and
// reply with a result code. Items are changed in place, so every refusal comes before the item is
// touched.
unsigned rollLevelsGained(Dice& random) {
    if (random.chance(80)) return 1;
    // The second roll is made only when the first fails, so 5 levels come up in 15 of 100 of those
    // remaining cases.
    return random.chance(85) ? random.between(2, 3) : 5;
}

StrengthenResult strengthen(Context& context, serverWeaponInfo* item) {
    const WeaponCell* row = item ? context.tables.weapon(item->cellId) : nullptr;
    if (!row) return kStrengthenNoItem;
    const unsigned cap = strengthenCap(context.account.level());
    if (item->strengthenLevel >= cap) return kStrengthenAtMax;
    // Paying is the last check, so no refusal costs gold. The price follows from the level before
    // the roll and is the same however many levels are gained.
    if (!pay(context.account.gold, strengthenCost(row->strengthenCost, item->strengthenLevel)))
        return kStrengthenNoGold;

    // The roll cannot pass the cap: level 18 with a roll of 5 and a cap of 20 gives 20.
    const unsigned level = std::min(item->strengthenLevel + rollLevelsGained(context.random), cap);
    item->strengthenLevel = static_cast<std::uint8_t>(level);
    updateAttributes(*item, *row);
    return kStrengthened;
}

void onStrengthen(Context& context, Packet& request) {
    const std::uint32_t itemId = request.readU32();
    serverWeaponInfo* item = context.account.weapon(itemId);
    const StrengthenResult result = strengthen(context, item);
    Packet& reply = context.reply().writeU32(itemId).writeU8(result);
    // A refusal ends after the result code; only a success carries the new level, attributes and
    // gold.
    if (result != kStrengthened) return;
    reply << item->strengthenLevel << item->attr << context.account.gold;
    countTask(context, Task::StrengthenWeapon);
}

void takeOff(serverWeaponInfo& item) {
    item.ownerUnitId = 0;
    item.equipPos = kNotWorn;
}

EquipResult putOn(Context& context, serverWeaponInfo& item, const ObjectUnitInfo& hero, std::uint8_t position) {
    const WeaponCell* row = context.tables.weapon(item.cellId);
    if (!row || row->wornPosition() != position) return kEquipNoItem;
    if (row->job() != hero.base.job) return kEquipWrongJob;
    // Only the same wearer is refused. An item worn by another hero simply changes owner below.
    if (item.wornBy(hero.uid)) return kEquipSameItem;

    // The position is cleared before the item gets its new owner; the other way round, this loop
    // would take the item itself off again.
    for (serverWeaponInfo& other : context.account.weapons) {
        if (other.wornBy(hero.uid) && other.equipPos == position) takeOff(other);
    }
    item.ownerUnitId = hero.uid;
    item.equipPos = position;
    return kEquipDone;
}

void onEquip(Context& context, Packet& request) {
    const std::uint32_t itemId = request.readU32();
    const std::uint32_t uid = request.readU32();
    const bool puttingOn = request.readBool();
    const std::uint8_t position = request.readU8();

    serverWeaponInfo* item = context.account.weapon(itemId);
    const ObjectUnitInfo* hero = context.account.unit(uid);
    EquipResult result = kEquipNoItem;
    if (item && hero && puttingOn) {
        result = putOn(context, *item, *hero, position);
    } else if (item && item->wornBy(uid)) {
        takeOff(*item);
        result = kEquipDone;
    }
    context.reply().writeU32(itemId).writeU32(uid).writeU8(puttingOn).writeU8(position).writeU8(result);
}

const Handlers kHandlers{{msg::StrengthenWeapon, onStrengthen}, {msg::EquipWeapon, onEquip}};

}  // namespace
}  // namespace kavo::server
