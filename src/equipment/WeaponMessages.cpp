/*
 * Writes the requests about equipment and reads their replies. The order of the writes and reads
 * is the wire format, so it must not change on one side alone. Replies that end too early are
 * reported as `kReplyCutShort` or as an empty optional.
 */
#include "equipment/WeaponMessages.h"

#include "core/net/MessageIds.h"
#include "core/net/Packet.h"

namespace kavo {

Packet strengthenRequest(std::uint32_t itemId) {
    return Packet(msg::StrengthenWeapon).writeU32(itemId);
}

// The action byte goes between the unit and the position.
Packet putOnRequest(std::uint32_t itemId, std::uint32_t unitUid, std::uint8_t position) {
    constexpr std::uint8_t kPutOn = 1;
    return Packet(msg::EquipWeapon).writeU32(itemId).writeU32(unitUid).writeU8(kPutOn).writeU8(position);
}

Packet evolveWeaponRequest(std::uint32_t itemId, const std::vector<std::uint32_t>& materialIds) {
    return Packet(msg::EvolveWeapon).writeU32(itemId).writeList<std::uint8_t>(materialIds);
}

Packet forgeRequest(std::uint32_t materialCellId, const std::vector<std::uint32_t>& itemIds) {
    return Packet(msg::ForgeWeapon).writeU32(materialCellId).writeList<std::uint8_t>(itemIds);
}

// The set holds each id once, so no item is listed twice. The sale requests give `writeList` a
// 32-bit type, where evolving and forging give it an 8-bit one.
Packet salePriceRequest(const std::set<std::uint32_t>& itemIds) {
    return Packet(msg::WeaponSalePrice).writeList<std::uint32_t>(itemIds);
}

Packet sellWeaponsRequest(const std::set<std::uint32_t>& itemIds) {
    return Packet(msg::SellWeapons).writeList<std::uint32_t>(itemIds);
}

StrengthenReply readStrengthenReply(Packet& packet) {
    // Braces evaluate their values from left to right, so the id is read before the result;
    // function arguments would not promise that order.
    StrengthenReply reply{packet.readU32(), packet.readU8()};
    if (reply.result != kStrengthened) return reply;
    packet >> reply.level >> reply.attr;
    // Checked before the gold is read. A cut reply keeps only the item's id and drops the level
    // and attributes already read.
    if (packet.remaining() < sizeof reply.gold) return {reply.itemId, kReplyCutShort};
    packet >> reply.gold;
    return reply;
}

EvolveWeaponReply readEvolveWeaponReply(Packet& packet) {
    EvolveWeaponReply reply{packet.readU32(), packet.readU8()};
    if (reply.result != kWeaponEvolved) return reply;
    packet >> reply.attr >> reply.evolveExp;
    // Tested before the list, so its count byte is read only if everything ahead of it arrived.
    if (packet.wasShort()) return {reply.itemId, kReplyCutShort};
    reply.consumedItems = packet.readList<std::uint32_t>(packet.readU8());
    return reply;
}

EquipReply readEquipReply(Packet& packet) {
    EquipReply reply{packet.readU32(), packet.readU32(), packet.readU8(), packet.readU8()};
    // The result comes last, so a packet that ends before it cannot pass for an answer.
    reply.result = packet.atEnd() ? kReplyCutShort : packet.readU8();
    return reply;
}

std::uint8_t readForgeReply(Packet& packet) {
    return packet.atEnd() ? kReplyCutShort : packet.readU8();
}

std::optional<std::uint32_t> readWeaponSaleReply(Packet& packet) {
    // Has to be read even though it is unused here, to reach the second number. An empty result
    // means a short packet, which is not the same as 0 received.
    packet.readU32();  // the new total, which the main state stores
    const std::uint32_t received = packet.readU32();
    return packet.wasShort() ? std::nullopt : std::optional(received);
}

}  // namespace kavo
