/*
 * Writes the request for a sweep and reads its reply. The reads follow the order of the fields in
 * the packet, so moving one would shift the meaning of everything after it.
 */
#include "world/stage/SweepMessages.h"

#include <algorithm>

#include "core/net/MessageIds.h"

namespace kavo {
namespace {

std::uint32_t readUnitId(Packet& packet) {
    const std::uint32_t unitId = packet.readU32();
    packet.skip(sizeof(std::uint32_t));  // a value that no screen shows
    return unitId;
}

SdStruct readPass(Packet& packet) {
    SdStruct pass;
    packet >> pass.firstValue >> pass.secondValue >> pass.thirdValue;
    pass.unitIds = packet.readList(packet.readU32(), readUnitId);
    // The three lists follow one another in exactly this order, each with its own 32-bit count in
    // front.
    for (auto* ids : {&pass.itemIds, &pass.fragIds, &pass.stoneIds}) {
        *ids = packet.readList<std::uint32_t>(packet.readU32());
    }
    packet >> pass.lastValue;
    return pass;
}

}  // namespace

bool SweepReply::unitsWon() const {
    return std::ranges::any_of(passes, [](const SdStruct& pass) { return !pass.unitIds.empty(); });
}

bool SweepReply::itemsWon() const {
    return std::ranges::any_of(passes, [](const SdStruct& pass) { return !pass.itemIds.empty(); });
}

Packet sweepRequest(std::uint32_t mapId, std::uint8_t passes) {
    return Packet(msg::Sweep).writeU32(mapId).writeU8(passes);
}

SweepReply readSweepReply(Packet& packet) {
    SweepReply reply{.result = packet.read<SweepResult>()};
    // For another result nothing more is read, and passes stays empty. unitsWon and itemsWon then
    // both return false.
    if (reply.result != SweepResult::Swept) return reply;
    packet.skip(sizeof(std::uint32_t));
    reply.passes = packet.readList(packet.readU8(), readPass);
    return reply;
}

}  // namespace kavo
