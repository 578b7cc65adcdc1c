// The reply to claiming a gift, which the main state applies and the gifts' dialogs close on.
#pragma once

#include <cstdint>

#include "shop/BonusDetail.h"

namespace kavo {

struct GiftClaimReply {
    enum Result : std::uint8_t { kClaimed = 0, kNotReached = 1, kClaimedBefore = 2 };

    GiftKind kind{};
    std::uint32_t id = 0;
    std::uint8_t result = 0;
    bool unitsWon = false;
    bool weaponWon = false;
};

GiftClaimReply readGiftClaimReply(Packet& packet);

}  // namespace kavo
