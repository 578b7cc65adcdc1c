// How often something has been done today. It starts again from 0 at the local midnight.
#pragma once

#include <cstdint>

namespace kavo::server {

class Archive;

// A number that is the same for two times exactly when they fall on the same local day.
int dayOf(std::int64_t unixTime);

class DailyCount {
public:
    std::uint32_t today(std::int64_t now) const { return dayOf(now) == m_day ? m_count : 0; }
    void add(std::int64_t now, std::uint32_t count = 1);

    friend void describe(Archive& archive, DailyCount& count);

private:
    int m_day = 0;
    std::uint32_t m_count = 0;
};

}  // namespace kavo::server
