// The texts of countdowns. A negative time shows as zero, and the leading field is not limited to two digits.
#pragma once

#include <cstdint>
#include <string>

namespace kavo {

// "01:02:03"
std::string longTimetostringTime(std::int64_t seconds);

// "01 : 02 : 03"
std::string spacedTimeText(std::int64_t seconds);

// "62:03"
std::string minutesSeconds(std::int64_t seconds);

}  // namespace kavo
