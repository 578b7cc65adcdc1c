/*
 * Turns requests into packets and replies into structs. The order and width of the writes and
 * reads are the message format itself, so changing one shifts whatever follows it. Both directions
 * share one layout for a position.
 */
#include "dragoncity/DragonMessages.h"

#include "core/data/tables/Levels.h"
#include "core/net/MessageIds.h"

namespace kavo {
namespace {

// Follows the order of the message, not that of the struct: the ring comes before the area.
// `readNode` has to match it.
Packet& writeNode(Packet& packet, const DragonNode& node) {
    return packet << node.ring << node.subPosition << node.area << node.slot << node.leader;
}

void readNode(Packet& packet, DragonNode& node) {
    packet >> node.ring >> node.subPosition >> node.area >> node.slot >> node.leader;
}

EnemyInfo readEnemy(Packet& packet) {
    EnemyInfo enemy;
    packet >> enemy.name >> enemy.headIcon >> enemy.vip;
    // The message holds experience points, from which the level is derived.
    enemy.level = ExpToLevel(packet.readU32());
    packet >> enemy.figure;
    readNode(packet, enemy);
    packet >> enemy.shields >> enemy.lowProtect;
    return enemy;
}

}  // namespace

Packet enemyListRequest(CityId city) {
    return Packet(msg::DragonEnemies).writeU32(city.ring).writeU32(city.area).writeU32(city.slot).writeU32(0);
}

Packet dragonChallengeRequest(const EnemyInfo& enemy) {
    Packet request(msg::DragonChallenge);
    // The position goes before the name here, but after it in `bombRequest`.
    return writeNode(request, enemy).writeString(enemy.name);
}

Packet bombRequest(const EnemyInfo& enemy) {
    return writeNode(Packet(msg::DragonBomb).writeString(enemy.name), enemy);
}

Packet shieldRequest(std::uint8_t shieldOn) {
    // Takes the present state and sends the opposite: 1 becomes 0, and 0 becomes 1.
    return Packet(msg::DragonShield).writeU8(static_cast<std::uint8_t>(shieldOn ^ 1));
}

Packet summonOrderRequest(std::uint32_t face) {
    return Packet(msg::DragonSummonAttack).writeU8(face);
}

Packet buyBombsRequest(std::uint32_t count) {
    return Packet(msg::DragonBuyBombs).writeU32(count);
}

Packet buySecondItemsRequest(std::uint32_t count) {
    return Packet(msg::DragonBuySecondItems).writeU32(count);
}

Packet buyDragonCoinsRequest(std::uint32_t count) {
    return Packet(msg::DragonBuyCoins).writeU32(count);
}

Packet scoreExchangeRequest(std::uint32_t exchangeId) {
    return Packet(msg::DragonExchange).writeU32(exchangeId);
}

DragonStateReply readDragonState(Packet& packet) {
    DragonStateReply reply;
    DragonStanding& me = reply.standing;
    packet >> reply.burnFace;
    readNode(packet, me);
    packet >> reply.countdown >> me.dragonCoins >> me.score >> me.bombs >> me.secondItems >> me.shieldOn;
    // Takes four bytes in the message, of which only the lowest is kept.
    me.lowProtect = static_cast<std::uint8_t>(packet.readU32());
    return reply;
}

EnemyListReply readEnemyList(Packet& packet) {
    // Braces make the reads run from left to right, which the arguments of a function call would
    // not promise. The inner `readU32` gives the length of the list.
    return {packet.readU32(), packet.readList(packet.readU32(), readEnemy)};
}

dragon::DgbaoxiangReward readBoxReward(Packet& packet) {
    return packet.skip(1).read<dragon::DgbaoxiangReward>();
}

BombReply readBombReply(Packet& packet) {
    return {packet.readString(), packet.readU32(), packet.readU32(), packet.readU32()};
}

}  // namespace kavo
