#include "equipment/training/TrainingMessages.h"

#include "core/net/MessageIds.h"
#include "core/net/Packet.h"

namespace kavo {

std::vector<serverScarecrowInfo> readTrainingRooms(Packet& packet, std::int64_t now) {
    return packet.readList(packet.readU8(), [now](Packet& in) {
        return serverScarecrowInfo{in.readU32(), in.readU8(), in.readU8(), in.readU32(), now, in.readU32()};
    });
}

TrainingStarted readTrainingStarted(Packet& packet) {
    TrainingStarted reply{packet.readU8()};
    if (reply.result == 0) packet >> reply.room >> reply.hero >> reply.seconds >> reply.gained;
    return reply;
}

RoomUpgraded readRoomUpgraded(Packet& packet) {
    RoomUpgraded reply{packet.readU8()};
    if (reply.result == 0) packet >> reply.room >> reply.course >> reply.crystals;
    return reply;
}

TrainingEnded readTrainingEnded(Packet& packet) {
    TrainingEnded reply{packet.readU8()};
    if (reply.result != 0) return reply;
    packet >> reply.room;
    if (packet.id() == msg::AccelerateTraining) packet >> reply.crystals;
    packet >> reply.exp >> reply.gained >> reply.hero;
    return reply;
}

}  // namespace kavo
