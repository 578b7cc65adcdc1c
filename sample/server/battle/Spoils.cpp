/*
 * Turns one pass of a stage into a Spoils, pays that into the account, and lists the units won for
 * a reply. rollSpoils takes the stage's fixed amounts and rolls its drops but leaves the account
 * alone, so the result can be kept, extended or archived through describe before grantSpoils pays
 * it. Nothing in a Spoils marks it as paid: each call of grantSpoils pays the whole of it again.
 */
#include "server/battle/Spoils.h"

#include <algorithm>

#include "core/data/tables/MapTables.h"
#include "server/Account.h"
#include "server/Context.h"
#include "server/player/Money.h"
#include "server/player/Rewards.h"
#include "server/player/Roster.h"

namespace kavo::server {
namespace {

// Ids are stored once per piece: a drop of id 7 with a count of 3 appends 7, 7, 7. Souls are a
// plain amount, so they go through earn instead.
void addDrop(Spoils& spoils, const itemlootinfo& drop) {
    const auto addTo = [&drop](std::vector<std::uint32_t>& ids) { ids.insert(ids.end(), drop.count, drop.id); };
    switch (drop.kind) {
        case DropKind::Unit: addTo(spoils.units); break;
        case DropKind::Equipment: addTo(spoils.weapons); break;
        case DropKind::Fragment: addTo(spoils.fragments); break;
        case DropKind::Souls: earn(spoils.souls, drop.count); break;
        case DropKind::Beast: break;
    }
}

void grantEach(Context& context, RewardKind kind, const std::vector<std::uint32_t>& ids) {
    for (const std::uint32_t id : ids) grant(context, {{kind, id, 1}});
}

}  // namespace

void describe(Archive& archive, Spoils& spoils) {
    archive("exp", spoils.exp)("heroExp", spoils.heroExp)("fighters", spoils.fighters);
    archive("gold", spoils.gold)("crystals", spoils.crystals);
    archive("skillStones", spoils.skillStones)("souls", spoils.souls)("units", spoils.units)("unitExp", spoils.unitExp);
    archive("weapons", spoils.weapons)("fragments", spoils.fragments)("stones", spoils.stones);
    archive("items", spoils.items)("text", spoils.text);
}

Spoils rollSpoils(Context& context, const Mapdiaoluounit& stage) {
    Spoils spoils{.exp = stage.reward1,
                  .heroExp = stage.dropExp,
                  .gold = stage.gold,
                  .skillStones = stage.stones,
                  .unitExp = droppedUnitExp(stage)};
    for (const itemlootinfo& drop : stage.drops) {
        // Each drop has its own roll, so one pass may bring several of them or none. std::cmp_less
        // compares by value even if the two sides differ in signedness.
        if (std::cmp_less(context.random.below(itemlootinfo::kCertain), drop.chance)) addDrop(spoils, drop);
    }
    return spoils;
}

void grantSpoils(Context& context, const Spoils& spoils) {
    Account& account = context.account;
    earn(account.exp, spoils.exp);
    earn(account.gold, spoils.gold);
    earn(account.crystals, spoils.crystals);
    earn(account.skillStones, spoils.skillStones);
    earn(account.souls, spoils.souls);
    // Every fighter gets the full heroExp; it is not divided. This loop ends before the new units
    // are granted below, so they take no share of it.
    for (ObjectUnitInfo& unit : account.units) {
        const bool fought = spoils.fighters.empty()
                                ? unit.inTeam()
                                : std::ranges::find(spoils.fighters, unit.uid) != spoils.fighters.end();
        if (fought) addUnitExp(unit, spoils.heroExp);
    }
    for (const std::uint32_t unitId : spoils.units) {
        ObjectUnitInfo* unit = grantUnit(account, context.tables, unitId);
        // Tops the unit up to unitExp instead of adding it: with unitExp at 500, a unit that
        // starts with 120 gets 380. The comparison also keeps the unsigned subtraction from
        // wrapping when the unit already has more.
        if (unit && unit->exp < spoils.unitExp) addUnitExp(*unit, spoils.unitExp - unit->exp);
    }
    grantEach(context, RewardKind::Weapon, spoils.weapons);
    grantEach(context, RewardKind::Fragment, spoils.fragments);
    grantEach(context, RewardKind::Stone, spoils.stones);
    grantEach(context, RewardKind::Item, spoils.items);
}

void writeUnitsWon(Packet& reply, const Spoils& spoils) {
    reply.writeList<std::uint32_t>(
        spoils.units, [&spoils](Packet& out, std::uint32_t unitId) { out.writeU32(unitId).writeU32(spoils.unitExp); });
}

}  // namespace kavo::server
