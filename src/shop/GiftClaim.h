// Claiming a gift. The main state applies the reply, and the gifts' dialogs close on it.
#pragma once

#include <cstdint>

#include "shop/BonusDetail.h"

namespace kavo {

struct GiftClaimReply {
    enum Result : std::uint8_t { kClaimed = 0, kNotReached = 1, kClaimedBefore = 2, kCutShort = 0xFF };

    GiftKind kind{};
    std::uint32_t id = 0;
    std::uint8_t result = 0;
    bool unitsWon = false;
    bool weaponWon = false;
};

Packet giftClaimRequest(GiftKind kind, std::uint32_t id);
GiftClaimReply readGiftClaimReply(Packet& packet);

}  // namespace kavo
