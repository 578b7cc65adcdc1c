// What the player has collected, for the illustrated handbook.
#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Handlers.h"

namespace kavo::server {
namespace {

enum Kind : std::uint8_t { kHeroes, kEquipment, kMonsters };

// The resource ids of all that stands on the roads that the player has cleared.
std::set<std::uint32_t> monstersBeaten(const Context& context) {
    std::set<std::uint32_t> monsterIds;
    for (const CombatMap& map : context.tables.combatMaps) {
        if (!context.account.mapStars.contains(map.mapId)) continue;
        for (const MapPlacement& boss : map.bosses) monsterIds.insert(boss.id);
        for (const MapPlacement& enemy : map.enemies) monsterIds.insert(enemy.id);
    }
    std::set<std::uint32_t> resourceIds;
    for (const MonsterInfo& monster : context.tables.monsters) {
        if (monsterIds.contains(monster.id)) resourceIds.insert(monster.resourceId);
    }
    return resourceIds;
}

void onHandbook(Context& context, Packet& request) {
    const std::uint8_t kind = request.readU8();
    std::set<std::uint32_t> ids;
    if (kind == kHeroes) ids = context.account.collectedUnits;
    if (kind == kEquipment) ids = context.account.collectedWeapons;
    if (kind == kMonsters) ids = monstersBeaten(context);
    context.reply().writeU8(kind).writeList<std::uint16_t>(ids);
}

const Handlers kHandlers{{msg::Handbook, onHandbook}};

}  // namespace
}  // namespace kavo::server
