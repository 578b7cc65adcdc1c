/*
 * Turns the activity dungeons' requests into packets and their replies into plain structs, without
 * touching any shared state. Fields are read and written strictly in message order, so leaving one
 * out or swapping two would shift the meaning of those that follow.
 */
#include "world/activity/ActivityMessages.h"

#include "core/net/MessageIds.h"

namespace kavo {
namespace {

// Caps the row count that a packet announces: with 9 announced, six rows are read and the other
// three stay unread.
constexpr std::uint32_t kMostRows = 6;

ActivityDetail readDetail(Packet& packet) {
    constexpr std::uint8_t kUnderWay = 1;
    ActivityDetail row;
    packet >> row.type >> row.difficultyIndex >> row.progressMapId;
    // Any byte other than 1 counts as not under way.
    row.underWay = packet.readU8() == kUnderWay;
    packet >> row.bonus.attack >> row.bonus.defence;
    return row;
}

ActivityLevel readLevel(Packet& packet) {
    ActivityLevel row;
    packet >> row.difficulty >> row.requiredLevel;
    packet.skip(sizeof(std::uint32_t));  // a value that no screen shows
    return row;
}

}  // namespace

Packet activityProgressRequest(int type) {
    return Packet(msg::ActivityProgress).writeU8(type);
}

Packet enterActivityRequest(const ActivityDetail& row) {
    return Packet(msg::EnterActivity).writeU8(row.type).writeU8(row.difficultyIndex);
}

Packet buyBuffRequest(MessageId id, const ActivityDetail& row) {
    constexpr std::uint8_t kAmount = 1;
    return Packet(id).writeU8(row.type).writeU8(row.difficultyIndex).writeU8(kAmount);
}

std::vector<ActivityDetail> readActivityProgress(Packet& packet) {
    packet.skip(sizeof(std::uint32_t));  // a value that no screen shows
    return packet.readList(std::min(packet.readU32(), kMostRows), readDetail);
}

std::vector<ActivityLevel> readActivityDifficulties(Packet& packet) {
    return packet.readList(std::min(packet.readU32(), kMostRows), readLevel);
}

EnterActivityReply readEnterActivityReply(Packet& packet) {
    EnterActivityReply reply{.result = packet.read<EnterActivityResult>()};
    // Type and difficulty are read only after a success. For other results they keep their 0,
    // which says nothing about the activity.
    if (reply.result == EnterActivityResult::Entered) packet >> reply.type >> reply.difficultyIndex;
    return reply;
}

BuyBuffReply readBuyBuffReply(Packet& packet) {
    BuyBuffReply reply{.result = packet.read<BuyBuffResult>()};
    if (reply.result == BuyBuffResult::Bought) packet >> reply.type >> reply.difficultyIndex >> reply.level;
    return reply;
}

}  // namespace kavo
