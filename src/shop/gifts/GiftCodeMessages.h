// Exchanging a gift code for its rewards.
#pragma once

#include <string_view>

#include "shop/rewards/ShownReward.h"

namespace kavo {

class Packet;

struct GiftCodeReply {
    enum Result : std::uint8_t { kRedeemed = 0, kUnknownCode = 1, kExpiredCode = 2, kRedeemedBefore = 3 };
    static constexpr std::size_t kMostRewards = 4;

    std::uint8_t result = 0;
    std::vector<ShownReward> rewards;  // the first of those whose kind is known
};

Packet giftCodeRequest(std::string_view code);
GiftCodeReply readGiftCodeReply(Packet& packet);

}  // namespace kavo
