/*
 * Builds each request as a message id followed by its fields, whose order and widths the receiver
 * has to match.
 */
#include "opening/OpeningMessages.h"

#include "core/net/MessageIds.h"

namespace kavo {

Packet namingRequest(const std::string& name) {
    return Packet(msg::NameCharacter).writeString(name).writeU8(0).writeU8(0);
}

Packet firstHeroRequest(std::uint32_t unitId) {
    return Packet(msg::ChooseFirstHero).writeU32(unitId);
}

Packet stepReport(OpeningStep finished) {
    return Packet(msg::ReportOpeningStep).writeU8(finished);
}

}  // namespace kavo
