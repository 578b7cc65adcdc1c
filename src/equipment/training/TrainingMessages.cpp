/*
 * Builds the training requests and decodes the replies. The readers of single replies take the
 * result first, read on only after a 0, and give up the whole reply if the packet ran out. Reads
 * follow the order of the packet's fields, so they cannot be rearranged freely.
 */
#include "equipment/training/TrainingMessages.h"

#include "core/net/MessageIds.h"
#include "core/net/Packet.h"

namespace kavo {
namespace {

template <class Reply>
Reply unlessCutShort(const Reply& reply, const Packet& packet) {
    // The new reply holds only the result and its defaults, so half-read fields are dropped.
    return packet.wasShort() ? Reply{kTrainingReplyCutShort} : reply;
}

}  // namespace

Packet startTrainingRequest(std::uint8_t room, std::uint32_t hero) {
    return Packet(msg::StartTraining).writeU8(room).writeU32(hero);
}

Packet upgradeRoomRequest(std::uint8_t room) {
    return Packet(msg::UpgradeTrainingRoom).writeU8(room);
}

Packet accelerateTrainingRequest(std::uint8_t room) {
    return Packet(msg::AccelerateTraining).writeU8(room);
}

Packet finishTrainingRequest(std::uint8_t room) {
    return Packet(msg::FinishTraining).writeU8(room);
}

std::vector<serverScarecrowInfo> readTrainingRooms(Packet& packet, std::int64_t now) {
    return packet.readList(packet.readU8(), [now](Packet& in) {
        // Braced initialisers are evaluated from left to right, which fixes the order of the
        // reads; `now` fills timeStamp without taking anything from the packet.
        return serverScarecrowInfo{in.readU32(), in.readU8(), in.readU8(), in.readU32(), now, in.readU32()};
    });
}

TrainingStarted readTrainingStarted(Packet& packet) {
    TrainingStarted reply{packet.readU8()};
    if (reply.result == 0) packet >> reply.room >> reply.hero >> reply.seconds >> reply.gained;
    return unlessCutShort(reply, packet);
}

RoomUpgraded readRoomUpgraded(Packet& packet) {
    RoomUpgraded reply{packet.readU8()};
    if (reply.result == 0) packet >> reply.room >> reply.course >> reply.crystals;
    return unlessCutShort(reply, packet);
}

TrainingEnded readTrainingEnded(Packet& packet) {
    TrainingEnded reply{packet.readU8()};
    if (reply.result != 0) return reply;
    packet >> reply.room;
    // The crystals stand between the room and the experience; reading them from the other reply
    // would shift each later field.
    if (packet.id() == msg::AccelerateTraining) packet >> reply.crystals;
    packet >> reply.exp >> reply.gained >> reply.hero;
    return unlessCutShort(reply, packet);
}

}  // namespace kavo
