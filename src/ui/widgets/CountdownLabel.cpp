/*
 * Fixes a deadline once and works out the rest from the clock at each tick, so late or missed
 * ticks lose no time.
 */
#include "ui/widgets/CountdownLabel.h"

#include <algorithm>

#include "base/Clock.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

constexpr std::string_view kTimer = "countdown";

}  // namespace

void startCountdown(NodePtr label, std::int64_t seconds, std::function<void()> onZero,
                    std::function<std::string(std::int64_t)> toText) {
    if (!label) return;
    // The text appears without waiting for the first tick. `onZero` comes from a tick even when
    // `seconds` is zero or negative.
    setText(label, toText(std::max<std::int64_t>(seconds, 0)));
    const std::int64_t deadline = wallclock::seconds() + seconds;
    label->schedule(kTimer, 0, [label, deadline, onZero = std::move(onZero), toText = std::move(toText)](float) {
        const std::int64_t left = std::max<std::int64_t>(deadline - wallclock::seconds(), 0);
        setText(label, toText(left));
        if (left > 0) return;
        // Stopped first, so that a countdown which `onZero` starts on this label is not cancelled.
        stopCountdown(label);
        if (onZero) onZero();
    });
}

void stopCountdown(NodePtr label) {
    if (label) label->unschedule(kTimer);
}

}  // namespace kavo
