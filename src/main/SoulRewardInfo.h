// The time-soul event: a summoning race whose ranks earn rewards.
#pragma once

#include <cstdint>
#include <string>

namespace kavo {

struct SoulRewardInfo {
    // It stays so for two days after its end.
    bool isOnShow() const { return secondsLeft > -2 * 24 * 60 * 60; }

    std::string startText;
    std::string endText;
    std::int32_t secondsLeft = 0;  // negative after the end
};

// What one band of ranks earns.
struct NewSoulRewardInfo {
    std::uint32_t lowestRank = 0;
    std::string rewards;  // a reward text
};

}  // namespace kavo
