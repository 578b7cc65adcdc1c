// Lets a label count down by the wall clock, so that time spent in the background counts.
#pragma once

#include <functional>
#include <string>

#include "ui/layout/NodePtr.h"
#include "ui/text/TimeText.h"

namespace kavo {

// Shows `toText(seconds left)` from now on, and calls `onZero` once when none is left. Replaces a running countdown.
void startCountdown(NodePtr label, std::int64_t seconds, std::function<void()> onZero = {},
                    std::function<std::string(std::int64_t)> toText = longTimetostringTime);
void stopCountdown(NodePtr label);

}  // namespace kavo
