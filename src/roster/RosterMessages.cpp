/*
 * Decodes the replies about war souls into plain structs and builds the request for one of them.
 * The readers take their fields from the packet in wire order, so the order of the reads is the
 * format. Nothing is applied to the player model here.
 */
#include "roster/RosterMessages.h"

#include "core/data/tables/UnitTables.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"

namespace kavo {

Packet unitUpdateRequest(std::uint32_t uid) {
    return Packet(msg::UnitUpdate).writeU32(uid);
}

UnitListChunk readUnitListChunk(Packet& packet) {
    const bool first = packet.readBool();
    // A chunk of 100 never counts as the last, so a list of exactly 200 is ended only by an empty
    // third chunk.
    const std::uint32_t count = packet.readU32();
    // By the count, so that a chunk cut short is not taken for the last.
    const bool last = count < UnitListChunk::kFullSize;
    std::vector<ObjectUnitInfo> units = packet.readList<ObjectUnitInfo>(count);
    return {first, last, std::move(units)};
}

TeamsReply readTeamsReply(Packet& packet) {
    struct Member {
        std::uint8_t team;
        std::uint8_t slot;
        std::uint32_t uid;
    };

    TeamsReply reply{packet.readU8()};
    // Braces evaluate from left to right, which fixes the order of the reads as team, slot, uid.
    // readFragment relies on the same rule.
    const auto readMember = [](Packet& in) { return Member{in.readU8(), in.readU8(), in.readU32()}; };
    for (const auto& [team, slot, uid] : packet.readList(packet.readU32(), readMember)) {
        if (team >= kSavedTeams || slot < 1 || slot > kTeamSize) continue;
        reply.teams[team][slot - 1] = uid;
        if (team == reply.currentTeam) reply.currentMembers.push_back(uid);
    }
    return reply;
}

LineupReply readLineupReply(Packet& packet) {
    LineupReply reply{packet.readU8()};
    if (reply.result == 0) packet >> reply.uid >> reply.slot;
    return reply;
}

SummonReply readSummonReply(Packet& packet) {
    SummonReply reply;
    packet >> reply.altar >> reply.paid >> reply.result;
    if (reply.result != 0) return reply;
    packet >> reply.unit;
    // Asked before the two totals are read, so that only an incomplete hero counts here, not
    // missing totals.
    reply.cutShort = packet.wasShort();
    packet >> reply.crystals >> reply.summonTickets;
    return reply;
}

LevelUpReply readLevelUpReply(Packet& packet) {
    LevelUpReply reply;
    packet >> reply.uid >> reply.paidInCrystals >> reply.result;
    if (reply.result == 0) packet.skip(4) >> reply.gold;
    return reply;
}

FragInfo readFragment(Packet& packet) {
    FragInfo fragment{packet.readU32(), packet.readU32()};
    fragment.distance = getFragDistanceByid(fragment.id, fragment.count);
    return fragment;
}

}  // namespace kavo
