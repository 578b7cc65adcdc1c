// The spending event, which rewards the player for crystals spent while it runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kavo {

struct ConsumeRewardInfo {
    std::uint32_t threshold = 0;  // crystals
    std::string rewards;          // a reward text
};

struct SpendingEvent {
    std::vector<ConsumeRewardInfo> rewards;
    std::uint32_t secondsLeft = 0;  // 0 when no such event runs
    std::uint32_t claimedMask = 0;  // bit i is set once `rewards[i]` is claimed
};

}  // namespace kavo
