/*
 * Builds the draw request, whose message id alone tells ten draws from one, and reads the altars'
 * state, yielding nothing on a refusal or a short packet.
 */
#include "roster/summon/SummonMessages.h"

#include "core/net/MessageIds.h"

namespace kavo {

Packet summonRequest(DrawKind kind, Altar altar, bool paid) {
    return Packet(kind == DrawKind::Ten ? msg::SummonTen : msg::Summon).writeU8(altar).writeU8(paid);
}

std::optional<FreeDraws> readFreeDraws(Packet& packet) {
    if (packet.readU8() != 0) return std::nullopt;
    const auto draws = packet.read<FreeDraws>();
    return packet.wasShort() ? std::nullopt : std::optional(draws);
}

}  // namespace kavo
