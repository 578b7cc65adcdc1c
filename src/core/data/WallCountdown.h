// Seconds that run down by the wall clock, so that time spent in the background counts.
#pragma once

#include <cstdint>

namespace kavo {

struct WallCountdown {
    std::uint32_t secondsLeft = 0;
    std::int64_t countedAt = 0;

    // False when the clock has gone back or past the due time. No second is left then, and `countedAt` stays.
    bool advanceTo(std::int64_t now) {
        const std::int64_t elapsed = now - countedAt;
        if (elapsed < 0 || elapsed > secondsLeft) {
            secondsLeft = 0;
            return false;
        }
        *this = {static_cast<std::uint32_t>(secondsLeft - elapsed), now};
        return true;
    }
};

}  // namespace kavo
