/*
 * Splits seconds into padded fields, after raising a negative count to 0 so that no field gets a
 * minus sign.
 */
#include "ui/text/TimeText.h"

#include <algorithm>

#include "ui/text/Format.h"

namespace kavo {

std::string longTimetostringTime(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // 3723 gives 1 hour and a rest of 123, which becomes "02:03".
    return formatText("%02d:%s", seconds / 3600, minutesSeconds(seconds % 3600));
}

std::string spacedTimeText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return formatText("%02d : %02d : %02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string minutesSeconds(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return formatText("%02d:%02d", seconds / 60, seconds % 60);
}

}  // namespace kavo
