// The ready-made actions. Times are in seconds and angles in degrees, clockwise.
//
//     tip->runAction(act::sequence({act::moveBy(0.5f, {0, 50}), act::delay(1.5f), act::removeSelf()}));
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "actions/Action.h"
#include "base/Color.h"
#include "base/Geometry.h"

namespace kavo::act {

Ref<Action> moveTo(float seconds, Point position);
// Adds to whatever else moves the node meanwhile.
Ref<Action> moveBy(float seconds, Point offset);
// A cubic curve; for `bezierBy` the three points are offsets from where the node starts.
Ref<Action> bezierTo(float seconds, Point control1, Point control2, Point end);
Ref<Action> bezierBy(float seconds, Point control1, Point control2, Point end);

Ref<Action> scaleTo(float seconds, float scale);
Ref<Action> scaleTo(float seconds, float x, float y);
Ref<Action> scaleBy(float seconds, float factor);
Ref<Action> scaleBy(float seconds, float x, float y);

// Takes the shorter way round.
Ref<Action> rotateTo(float seconds, float degrees);
Ref<Action> rotateBy(float seconds, float degrees);

// `fadeIn` starts from transparent and `fadeOut` from opaque; `fadeTo` starts from the node's opacity.
Ref<Action> fadeIn(float seconds);
Ref<Action> fadeOut(float seconds);
Ref<Action> fadeTo(float seconds, std::uint8_t opacity);

Ref<Action> delay(float seconds);
// The node and its ancestors are alive during the call. Wrap a callback into anything else in `guarded`.
Ref<Action> call(std::function<void()> callback);
// A delay, then a call.
Ref<Action> after(float seconds, std::function<void()> callback);
Ref<Action> show();
Ref<Action> hide();
Ref<Action> removeSelf();

// Null entries are left out.
Ref<Action> sequence(std::vector<Ref<Action>> actions);
Ref<Action> spawn(std::vector<Ref<Action>> actions);
Ref<Action> repeat(const Ref<Action>& action, int times);
// Inside another action it plays only once.
Ref<Action> repeatForever(Ref<Action> action);
// The action, then its reverse.
Ref<Action> thereAndBack(const Ref<Action>& action);

Ref<Action> easeExponentialIn(Ref<Action> action);
Ref<Action> easeExponentialOut(Ref<Action> action);
Ref<Action> easeExponentialInOut(Ref<Action> action);

}  // namespace kavo::act
