/*
 * Rolls what a battle's road holds and writes it to the reply, while returning the same prizes so
 * that the server can keep them. `dealBattle` takes the enemies, chests and tiles from the stage's
 * combat map, and the helpers choose the loot of each. The purses of enemies, ambushers and the
 * boss are only returned, not written. All draws come from the context's dice, so changing their
 * order changes what a given seed deals.
 */
#include "server/battle/Deal.h"

#include "battle/BattleState.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"
#include "server/Archive.h"
#include "server/Context.h"

namespace kavo::server {
namespace {

constexpr std::uint32_t kRandomNumbers = 1001;
constexpr std::uint32_t kPickUpPercent = 10;
constexpr std::int32_t kLifeAlarmPercent = 35;
// The best line is hinted throughout the first chapter.
constexpr std::int32_t kFirstMapWithoutHints = 2001;

// Their guides count on one-step move cards, and on nothing happening that they do not mention.
bool isScripted(const Mapdiaoluounit& stage) {
    return stage.mapId <= kSecondTutorialMap;
}

std::uint32_t goldOf(const GameTables& tables, std::uint32_t monsterId) {
    const MonsterInfo* monster = tables.monster(monsterId);
    return monster ? monster->gold : 0;
}

lootinfo enemyLoot(Dice& random, const Mapdiaoluounit& stage) {
    // Leaves before the dice are rolled, so scripted stages use up no draw here.
    if (isScripted(stage)) return {};
    switch (random.below(5)) {
        // Whole division: a stage with 95 gold gives 9. Two of the five outcomes give nothing.
        case 0: return {LootKind::Gold, stage.gold / 10};
        case 1: return {LootKind::SkillStone, 1};
        case 2: return {LootKind::ActionPoints, 2};
        default: return {};
    }
}

// One of the stage's heroes or pieces of equipment, or failing that, gold.
lootinfo treasure(Dice& random, const Mapdiaoluounit& stage) {
    const itemlootinfo* drop = random.pick(stage.drops);
    // The pick may be null, as when the stage has no drops. That, or a drop of another kind, ends
    // in half the stage's gold.
    if (drop && drop->kind == DropKind::Unit) return {LootKind::Unit, drop->id};
    if (drop && drop->kind == DropKind::Equipment) return {LootKind::Equipment, drop->id};
    return {LootKind::Gold, stage.gold / 2};
}

// A chest that is taken in passing can hold nothing but gold.
lootinfo chestLoot(Context& context, const Mapdiaoluounit& stage, std::uint32_t chestId) {
    const baoxianginfo* chest = findRow(context.tables.chests, &baoxianginfo::id, chestId);
    // A chest of kind 1 draws a treasure. Any other, or one without a row in the table, gives a
    // quarter of the stage's gold and leaves the dice alone.
    return chest && chest->kind == 1 ? treasure(context.random, stage) : lootinfo{LootKind::Gold, stage.gold / 4};
}

actioninfo dealTile(Dice& random, const Mapdiaoluounit& stage, const CombatMap& map) {
    // Picked before the kind is known, so this draw is made for every tile, whether or not it
    // becomes an ambush.
    const EnmeyMapPos* ambusher = random.pick(map.enemies);
    switch (random.below(5)) {
        case 0: return {TileKind::Trap, "trap_eft", 8};
        case 1: return {TileKind::MagicTrap, "magictrap_eft", 8};
        case 2: return {.kind = TileKind::Treasure, .loot = treasure(random, stage)};
        case 3:
            // The value names the ambushing enemy, from which `dealBattle` looks up the purse. On
            // a map without enemies the case falls through, and healing comes up in two rolls of
            // five.
            if (ambusher) return {.kind = TileKind::Ambush, .value = ambusher->id};
            [[fallthrough]];
        default: return {.kind = TileKind::Heal, .value = 20};
    }
}

void writeCards(Dice& random, const Mapdiaoluounit& stage, Packet& reply) {
    for (std::size_t i = 0; i < kDealtCardCount; ++i) {
        // The tens digit is the move kind and the units digit the card type: kind 1 with type 3
        // gives 13.
        const int card = random.below(kMoveCardKinds) * 10 + random.below(kCombatCardTypes);
        // A scripted stage sends 0 for each card, but the draws above are made all the same.
        reply.writeU8(isScripted(stage) ? 0 : card);
    }
    for (std::uint32_t i = 0; i < kRandomNumbers; ++i) reply.writeU16(random.below(10000));
}

void writeLoot(Packet& reply, const Prize& prize) {
    reply.writeU8(prize.loot.kind).writeU32(prize.loot.value);
}

void writeModifiers(const BattleTerms& terms, Packet& reply) {
    // The types of these constants matter as much as their values, since `<<` chooses by type what
    // it writes.
    constexpr float kTrapDamageAvoided = 0;
    constexpr float kEnemyRate = 1;
    reply << terms.extraActionPoints << terms.timeLimit << terms.heroRates;
    reply << kTrapDamageAvoided << kTrapDamageAvoided << kEnemyRate;
    reply << kPickUpPercent << kPickUpPercent << kLifeAlarmPercent << kFirstMapWithoutHints;
}

}  // namespace

void describe(Archive& archive, Prize& prize) {
    archive("kind", prize.loot.kind)("value", prize.loot.value)("gold", prize.gold);
}

void describe(Archive& archive, RoadPrizes& prizes) {
    archive("enemies", prizes.enemies)("chests", prizes.chests)("tiles", prizes.tiles)("bossGold", prizes.bossGold);
}

RoadPrizes dealBattle(Context& context, const Mapdiaoluounit& stage, const BattleTerms& terms, Packet& reply) {
    const CombatMap* row = context.tables.combatMap(stage.mapId);
    // A stage without a combat map gets an empty one: its three lists are empty and the boss's
    // purse is 0.
    const CombatMap map = row ? *row : CombatMap{};

    // Only the last boss on the map counts for the purse.
    RoadPrizes prizes{.bossGold = map.bosses.empty() ? 0 : goldOf(context.tables, map.bosses.back().id)};
    for (const EnmeyMapPos& enemy : map.enemies) {
        prizes.enemies.push_back({enemyLoot(context.random, stage), goldOf(context.tables, enemy.id)});
    }
    for (const TreasureMapPos& chest : map.treasures) prizes.chests.push_back({chestLoot(context, stage, chest.id)});

    reply.writeU32(stage.mapId).writeU32(0);
    writeCards(context.random, stage, reply);
    reply.writeList<std::uint32_t>(prizes.enemies, writeLoot).writeList<std::uint32_t>(prizes.chests, writeLoot);
    reply.writeList<std::uint32_t>(map.actions, [&](Packet& out, const ActionMapPos&) {
        // Tiles are rolled while the list is being written, after the cards. The callback runs
        // once for each action of the map, in order, which keeps `prizes.tiles` in step with what
        // the client receives.
        const actioninfo tile = dealTile(context.random, stage, map);
        const std::uint32_t purse = tile.kind == TileKind::Ambush ? goldOf(context.tables, tile.value) : 0;
        out.writeU8(tile.kind).writeString(tile.effect).writeU32(tile.value);
        // `emplace_back` returns the stored prize, so the loot that is written is the very loot
        // that is kept.
        writeLoot(out, prizes.tiles.emplace_back(Prize{tile.loot, purse}));
    });
    writeModifiers(terms, reply);
    return prizes;
}

}  // namespace kavo::server
