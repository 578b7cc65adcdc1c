// The spa's rules, apart from its screen: when the next period opens, what a bath gave, and how far the taps have got.
#pragma once

#include <cstdint>
#include <string_view>

#include "shop/spa/SpaMessages.h"

namespace kavo {

// The girl is tapped this often in a period before the bath is claimed.
inline constexpr int kTapsToBathe = 3;

// Seconds from the server's time of day to the start of the next period, at 12:00 or at 18:00. Zero or below while
// a period should be open, during the hours of 12 and 18.
int secondsToNextSpaPeriod(const ServerClock& clock);

// What the bath added; nothing when the stamina did not grow.
std::uint32_t staminaGained(const SpaBathReply& reply);

// The girl's movement.
std::string_view girlPose(bool bathed, int taps);

}  // namespace kavo
