/*
 * Looks the local hour up in a fixed table of the day to find the phase and the seconds left in
 * it.
 */
#include "dragoncity/summon/SummonPhase.h"

namespace kavo {
namespace {

constexpr int kHour = 3600;

struct Period {
    JieDuan phase;
    int endHour;
};

// Rows must stay sorted by `endHour`, since the first that ends after the current hour wins. At
// 12:30:00 that is `Summon`, with 46800 - 45000 = 1800 seconds left.
constexpr Period kDay[]{
    {JieDuan::Order, 12}, {JieDuan::Summon, 13}, {JieDuan::Burning, 15},
    {JieDuan::Order, 19}, {JieDuan::Summon, 20}, {JieDuan::Burning, 22},
};

}  // namespace

SummonPhase getCurJieduan(const std::tm& localTime) {
    const int now = localTime.tm_hour * kHour + localTime.tm_min * 60 + localTime.tm_sec;
    for (const Period& period : kDay) {
        if (localTime.tm_hour < period.endHour) return {period.phase, period.endHour * kHour - now};
    }
    // The late evening belongs to the next day's first period.
    return {kDay[0].phase, (24 + kDay[0].endHour) * kHour - now};
}

}  // namespace kavo
