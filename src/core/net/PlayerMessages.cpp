/*
 * Reads the payloads of server messages into the client's structs, taking the fields from the
 * packet's cursor in wire order. A read past the end gives zero, so a message that is cut short
 * fills the fields it lacks with zeros instead of failing.
 */
#include "core/net/PlayerMessages.h"

#include "core/net/Packet.h"

namespace kavo {

ProfileReply readProfile(Packet& packet) {
    ProfileReply reply;
    packet >> reply.name;
    packet.skip(1);
    packet >> reply.exp >> reply.stamina >> reply.crystals >> reply.gold;
    packet >> reply.vipLevel >> reply.headIcon >> reply.divinationPosition;
    packet.skip(4);
    packet >> reply.staminaPurchases;
    return reply;
}

MoneyReply readMoney(Packet& packet) {
    // The reads fill the members in the order of their declaration, so moving a field in
    // MoneyReply changes which figure it gets.
    return {packet.readU32(), packet.readU32(), packet.readU32(), packet.readU32()};
}

std::vector<CMyInfo::mapres> readMapResults(Packet& packet) {
    // An item takes five bytes, so a count of 3 with ten bytes left gives two entries.
    return packet.readList(packet.readU16(), [](Packet& in) { return CMyInfo::mapres{in.readU32(), in.readU8()}; });
}

std::vector<PriceItem> readPrices(Packet& packet) {
    return packet.readList(packet.readU8(), [](Packet& in) {
        return PriceItem{in.read<PriceType>(), in.readU32(), in.readBool()};
    });
}

BoardNotice readBoardNotice(Packet& packet) {
    BoardNotice notice;
    notice.urgent = packet.readU8() == 1;
    // The 32-bit count is only an upper limit; the list ends with the message.
    notice.lines = packet.readList(packet.readU32(), [](Packet& in) {
        return structBoard{in.readU32(), in.readString()};
    });
    return notice;
}

WorldBossState readWorldBossState(Packet& packet) {
    enum : std::uint32_t { kClosed = 0, kOpen = 1 };

    const std::uint32_t mapId = packet.readU32();
    // Only the open state is followed by three more figures. An unknown state drops the map id
    // too.
    switch (packet.readU32()) {
        case kOpen: return {mapId, true, {packet.readU8(), packet.readU32(), packet.readU32()}};
        case kClosed: return {mapId};
        default: return {};
    }
}

}  // namespace kavo
