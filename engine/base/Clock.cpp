/*
 * Serves the system's time until `set` stores a count of microseconds, after which reads come from
 * that count and `advance` moves it.
 */
#include "base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace kavo::wallclock {
namespace {

constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

std::atomic<bool> g_detached = false;
std::atomic<std::int64_t> g_detachedMicroseconds = 0;

}  // namespace

std::int64_t microseconds() {
    if (g_detached) return g_detachedMicroseconds;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

std::int64_t seconds() {
    return microseconds() / kMicrosecondsPerSecond;
}

std::tm localTime(std::int64_t unixTime) {
    const std::time_t time = unixTime;
    std::tm calendar{};
    localtime_r(&time, &calendar);
    return calendar;
}

void set(std::int64_t unixTime) {
    // The count goes in before the flag, so a thread that sees the flag also finds a set time.
    g_detachedMicroseconds = unixTime * kMicrosecondsPerSecond;
    g_detached = true;
}

// At 1/30 s a call adds 33,334, so thirty give 1,000,020.
void advance(double elapsedSeconds) {
    // Rounded up, so that thirty frames make a whole second.
    g_detachedMicroseconds += static_cast<std::int64_t>(std::ceil(elapsedSeconds * kMicrosecondsPerSecond));
}

}  // namespace kavo::wallclock
