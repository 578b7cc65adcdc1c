/*
 * Pure functions of their arguments, which the manager and the screen can call at any time.
 */
#include "shop/spa/SpaRules.h"

namespace kavo {
namespace {

constexpr int kNoon = 12 * 3600;
constexpr int kEvening = 18 * 3600;
constexpr int kDay = 24 * 3600;

}  // namespace

// At 09:30:00 the result is 43200 - 32400 - 1800 = 9000. At 20:00:00 the target is the next day's
// noon, so it is 129600 - 72000 = 57600. Hour 18 keeps the noon target and gives a negative
// number.
int secondsToNextSpaPeriod(const ServerClock& clock) {
    int target = kNoon;
    if (clock.hour >= 13 && clock.hour <= 17) {
        target = kEvening;
    } else if (clock.hour >= 19) {
        target = kDay + kNoon;
    }
    return target - 3600 * clock.hour - 60 * clock.minute - clock.second;
}

std::uint32_t staminaGained(const SpaBathReply& reply) {
    // The values are unsigned, so without the test a drop from 60 to 50 would wrap round to a huge
    // gain.
    return reply.staminaAfter > reply.staminaBefore ? reply.staminaAfter - reply.staminaBefore : 0;
}

std::string_view girlPose(bool bathed, int taps) {
    if (bathed || taps >= kTapsToBathe) return "touch_3";
    return taps == 0 ? "touch_1" : "touch_2";
}

}  // namespace kavo
