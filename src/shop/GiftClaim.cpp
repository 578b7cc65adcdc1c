#include "shop/GiftClaim.h"

#include "core/net/MessageIds.h"
#include "core/net/Packet.h"

namespace kavo {

Packet giftClaimRequest(GiftKind kind, std::uint32_t id) {
    return Packet(msg::ClaimGift).writeU8(static_cast<std::uint8_t>(kind)).writeU32(id);
}

GiftClaimReply readGiftClaimReply(Packet& packet) {
    GiftClaimReply reply{GiftKind{packet.readU8()}, packet.readU32(), packet.readU8()};
    // Its missing result would read as a success.
    if (packet.wasShort()) reply.result = GiftClaimReply::kCutShort;
    if (reply.result != GiftClaimReply::kClaimed) return reply;
    // The other figures are amounts of money and stamina, which are asked for anew in any case.
    const auto figures = packet.read<std::array<std::uint32_t, 8>>();
    reply.unitsWon = figures[5] != 0;
    reply.weaponWon = figures[7] != 0;
    return reply;
}

}  // namespace kavo
