// The dragon is summoned twice a day, at 12:00 and at 19:00 by the device's clock.
#pragma once

#include <ctime>

namespace kavo {

// The phases (jieduan): the centre's holder gives the order, the dragon flies for an hour, the land burns for two.
enum class JieDuan { Order, Summon, Burning };

struct SummonPhase {
    JieDuan phase{};
    int secondsLeft = 0;

    bool operator==(const SummonPhase&) const = default;
};

SummonPhase getCurJieduan(const std::tm& localTime);

}  // namespace kavo
