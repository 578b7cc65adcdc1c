#include "equipment/WeaponMessages.h"

#include "core/net/Packet.h"

namespace kavo {

StrengthenReply readStrengthenReply(Packet& packet) {
    StrengthenReply reply{packet.readU32(), packet.readU8()};
    if (reply.result == 0) packet >> reply.level >> reply.attr >> reply.gold;
    return reply;
}

EvolveWeaponReply readEvolveWeaponReply(Packet& packet) {
    EvolveWeaponReply reply{packet.readU32(), packet.readU8()};
    if (reply.result != 0) return reply;
    packet >> reply.attr >> reply.evolveExp;
    reply.consumedItems = packet.readList<std::uint32_t>(packet.readU8());
    return reply;
}

EquipReply readEquipReply(Packet& packet) {
    return {packet.readU32(), packet.readU32(), packet.readBool(), packet.readU8(), packet.readU8()};
}

}  // namespace kavo
