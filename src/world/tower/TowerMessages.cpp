/*
 * Reads the tower's replies field by field, so the order of the reads is the format of the message
 * and must not change. Apart from the state, a reply starts with its result, and unless that is
 * Done the remaining fields keep their defaults.
 */
#include "world/tower/TowerMessages.h"

namespace kavo::Activity_Tower {
namespace {

tower_reward readReward(Packet& packet) {
    tower_reward reward;
    packet >> reward.exp >> reward.gold >> reward.skillStones;
    // Each list is preceded by its own count, so the three must be read in this order.
    reward.units = packet.readList<tower_reward::unitreward>(packet.readU32());
    reward.equipmentIds = packet.readList<std::uint32_t>(packet.readU32());
    reward.fragmentIds = packet.readList<std::uint32_t>(packet.readU32());
    return reward;
}

}  // namespace

TowerState readTowerState(Packet& packet) {
    TowerState state;
    // The trip through getcengguan raises anything below the start: 0 becomes 9001000, while
    // 9003004 stays as it is.
    state.current = getcengguan(packet.readU32()).mapId();
    state.best = getcengguan(packet.readU32()).mapId();
    // The price comes after the free sweeps here, but right after the paid resets in a reset's
    // reply.
    packet >> state.resets.free >> state.resets.paid >> state.freeSweeps >> state.resets.price;
    return state;
}

ResetReply readResetReply(Packet& packet) {
    ResetReply reply{.result = packet.read<ResetResult>()};
    if (reply.result != ResetResult::Done) return reply;
    packet >> reply.resets.free >> reply.resets.paid >> reply.resets.price >> reply.crystals;
    return reply;
}

SweepReply readSweepReply(Packet& packet) {
    SweepReply reply{.result = packet.read<SweepResult>()};
    if (reply.result != SweepResult::Done) return reply;
    packet >> reply.current >> reply.freeSweeps >> reply.crystals;
    reply.rewards = packet.readList(packet.readU32(), readReward);
    return reply;
}

FinishReply readFinishReply(Packet& packet) {
    FinishReply reply{.result = packet.read<SweepResult>()};
    if (reply.result == SweepResult::Done) packet >> reply.crystals;
    return reply;
}

}  // namespace kavo::Activity_Tower
