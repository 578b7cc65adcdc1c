/*
 * Numbers local days and keeps a count that lapses once the number changes.
 */
#include "server/DailyCount.h"

#include "base/Clock.h"
#include "server/Archive.h"

namespace kavo::server {

int dayOf(std::int64_t unixTime) {
    const std::tm time = wallclock::localTime(unixTime);
    // The day of the year stays below 1000, so years cannot overlap: 1 February 2024 gives 124 *
    // 1000 + 31 = 124031.
    return time.tm_year * 1000 + time.tm_yday;
}

void DailyCount::add(std::int64_t now, std::uint32_t count) {
    // Comes before the change of `m_day`, which `today` still compares with to drop an older day's
    // count.
    m_count = today(now) + count;
    m_day = dayOf(now);
}

void describe(Archive& archive, DailyCount& count) {
    archive("day", count.m_day)("count", count.m_count);
}

}  // namespace kavo::server
