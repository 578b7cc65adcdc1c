/*
 * Packs the two requests and unpacks the one reply; the order of the calls is the order of the
 * fields in the packet.
 */
#include "equipment/beasts/BeastMessages.h"

#include "core/net/MessageIds.h"
#include "core/net/Packet.h"

namespace kavo {

Packet beastCapacityRequest(std::uint8_t capacityWanted) {
    return Packet(msg::BuyBeastCapacity).writeU8(capacityWanted);
}

Packet feedBeastRequest(std::uint32_t beastId, std::uint8_t feedCode) {
    return Packet(msg::FeedBeast).writeU32(beastId).writeU8(feedCode);
}

std::optional<BeastFed> readBeastFed(Packet& packet) {
    // The braces make the reads run from left to right; as arguments of an ordinary function call
    // their order would be open.
    const BeastFed reply{packet.readU32(), packet.readU32(), packet.readU8()};
    return packet.wasShort() ? std::nullopt : std::optional(reply);
}

}  // namespace kavo
