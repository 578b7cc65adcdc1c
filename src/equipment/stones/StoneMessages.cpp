#include "equipment/stones/StoneMessages.h"

#include "core/net/Packet.h"

namespace kavo {

StoneInfo readStone(Packet& packet) {
    StoneInfo stone;
    packet >> stone.id >> stone.kind >> stone.quality >> stone.slot >> stone.exp;
    return stone;
}

StonesReply readStonesReply(Packet& packet) {
    StonesReply reply;
    packet >> reply.chips >> reply.freeDivinations;
    reply.stones = packet.readList(packet.readU32(), readStone);
    std::erase_if(reply.stones, [](const StoneInfo& stone) { return stone.kind == kStoneChip; });
    return reply;
}

DivineReply readDivineReply(Packet& packet) {
    DivineReply reply;
    reply.result = packet.readU8();
    packet.skip(1);
    if (reply.result == 0) {
        packet >> reply.position >> reply.stone.kind >> reply.stone.quality >> reply.stone.id >> reply.gold;
    }
    return reply;
}

WearStoneReply readWearStoneReply(Packet& packet) {
    return {packet.readU32(), packet.readU8(), packet.readU8()};
}

}  // namespace kavo
