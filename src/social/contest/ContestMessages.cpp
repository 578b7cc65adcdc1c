/*
 * Turns the contest's messages into structs and back; fields are read and written in the order
 * they have in the packet.
 */
#include "social/contest/ContestMessages.h"

#include "core/net/MessageIds.h"

namespace kavo {
namespace {

BattleDetail readCity(Packet& packet) {
    BattleDetail city;
    packet >> city.focusId >> city.name >> city.headIcon >> city.exp >> city.money;
    packet >> city.price >> city.holdSeconds >> city.bp >> city.countdown;
    return city;
}

}  // namespace

// Braces evaluate their parts from left to right, so chances, cities and revenge list are read in
// that order, each list after its own length. The arguments of a function call would not promise
// this.
ContestReply readContestReply(Packet& packet) {
    return {packet.readU32(), packet.readList(packet.readU32(), readCity),
            packet.readList<std::string>(packet.readU32())};
}

Packet occupyRequest(std::uint32_t cityId) {
    return Packet(msg::ContestOccupy).writeU32(cityId);
}

OccupyReply readOccupyReply(Packet& packet) {
    return {packet.readU32(), packet.read<OccupyResult>()};
}

Packet duelRequest(std::uint32_t cityId, std::string_view holder) {
    return Packet(msg::ContestDuel).writeU32(cityId).writeString(holder);
}

Packet protectionRequest(std::uint32_t cityId) {
    return Packet(msg::ContestProtection).writeU32(cityId);
}

// Passes over the first four bytes; the seconds after them are signed.
std::int32_t readProtectionSeconds(Packet& packet) {
    return packet.skip(sizeof(std::uint32_t)).readI32();
}

}  // namespace kavo
