#include "equipment/WeaponMessages.h"

#include "core/net/MessageIds.h"
#include "core/net/Packet.h"

namespace kavo {

Packet strengthenRequest(std::uint32_t itemId) {
    return Packet(msg::StrengthenWeapon).writeU32(itemId);
}

Packet putOnRequest(std::uint32_t itemId, std::uint32_t unitUid, std::uint8_t position) {
    constexpr std::uint8_t kPutOn = 1;
    return Packet(msg::EquipWeapon).writeU32(itemId).writeU32(unitUid).writeU8(kPutOn).writeU8(position);
}

StrengthenReply readStrengthenReply(Packet& packet) {
    StrengthenReply reply{packet.readU32(), packet.readU8()};
    if (reply.result != kStrengthened) return reply;
    packet >> reply.level >> reply.attr;
    if (packet.remaining() < sizeof reply.gold) return {reply.itemId, kReplyCutShort};
    packet >> reply.gold;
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
    EquipReply reply{packet.readU32(), packet.readU32(), packet.readBool(), packet.readU8()};
    reply.result = packet.atEnd() ? kReplyCutShort : packet.readU8();
    return reply;
}

}  // namespace kavo
