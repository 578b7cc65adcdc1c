// One day of the sign-in calendar: a button that shows the day's reward.
#pragma once

#include "base/Ref.h"

namespace kavo {

class MenuItem;
struct everydaysign;

enum class DayState { Signed, Today, Later };

// A signed day is grey and takes no taps.
Ref<MenuItem> makeDayCell(const everydaysign& day, DayState state);

}  // namespace kavo
