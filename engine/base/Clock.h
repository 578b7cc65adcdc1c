// The one wall clock. It follows the system's until the shell sets it. Safe to read from any thread.
#pragma once

#include <cstdint>
#include <ctime>

namespace kavo::wallclock {

// Since the Unix epoch.
std::int64_t seconds();
std::int64_t microseconds();

// Calendar time in the device's time zone.
std::tm localTime(std::int64_t unixTime = seconds());

// Detaches the clock from the system's. From then on it moves only by `advance`, which every frame calls.
void set(std::int64_t unixTime);
void advance(double elapsedSeconds);

}  // namespace kavo::wallclock
