/*
 * Reads each message field by field in the order of the wire, then decides whether the result may
 * be used. Callers get either a complete struct or nothing, so they need no checks of their own
 * for missing bytes.
 */
#include "shop/spa/SpaMessages.h"

#include "core/net/Packet.h"

namespace kavo {
namespace {

// Call it after the last read, as it judges the packet by the reads already made.
template <class Reply>
std::optional<Reply> unlessShort(const Packet& packet, const Reply& reply) {
    return packet.wasShort() ? std::nullopt : std::optional(reply);
}

}  // namespace

std::optional<SpaState> readSpaState(Packet& packet) {
    SpaState state;
    // Only the value 1 means bathed; any other byte counts as not bathed.
    state.bathed = packet.readU8() == 1;
    packet >> state.level;
    state.open = packet.readBool();
    if (state.level > kHighestSpaLevel) return std::nullopt;
    return unlessShort(packet, state);
}

std::optional<SpaBathReply> readSpaBathReply(Packet& packet) {
    SpaBathReply reply;
    packet >> reply.result >> reply.staminaAfter >> reply.staminaBefore;
    return unlessShort(packet, reply);
}

std::optional<SpaUpgradeReply> readSpaUpgradeReply(Packet& packet) {
    SpaUpgradeReply reply;
    packet >> reply.result >> reply.level >> reply.crystals;
    return unlessShort(packet, reply);
}

std::optional<ServerClock> readServerClock(Packet& packet) {
    // The time of day follows three other 32-bit values, 12 bytes in all.
    packet.skip(3 * sizeof(std::int32_t));
    ServerClock clock;
    clock.hour = packet.readI32();
    clock.minute = packet.readI32();
    clock.second = packet.readI32();
    // Hour 24 and second 60 are let through. `secondsToNextSpaPeriod` turns 24:00:00 into 43200,
    // the twelve hours to noon.
    const bool possible = clock.hour >= 0 && clock.hour <= 24 && clock.minute >= 0 && clock.minute < 60 &&
                          clock.second >= 0 && clock.second <= 60;
    if (!possible) return std::nullopt;
    return unlessShort(packet, clock);
}

}  // namespace kavo
