// The actions that change one property of their node, or call something.
#include <cmath>

#include "actions/Actions.h"
#include "scene/Node.h"

namespace kavo::act {
namespace {

using Reverser = std::function<Ref<Action>()>;

// `plan` looks at the node when the action starts and returns what to do at each progress.
class Planned : public Action {
public:
    using Step = std::function<void(float)>;
    using Plan = std::function<Step(Node&)>;

    Planned(float seconds, Plan plan, Reverser reverser)
        : Action(seconds), m_plan(std::move(plan)), m_reverser(std::move(reverser)) {}

    // Made only on request: the reverse of a `moveBy` is a `moveBy` with a reverse of its own, so
    // making it in advance would never end.
    Ref<Action> reverse() const override { return m_reverser ? m_reverser() : nullptr; }
    void update(float progress) override { m_step(progress); }

private:
    // Planning anew at each start lets a repeated action go on from where the node is by then.
    void onStart() override { m_step = m_plan(target()); }

    Plan m_plan;
    Reverser m_reverser;
    // Empty until the first start, so `start` has to come before `update`.
    Step m_step;
};

class Instant : public Action {
public:
    // With a duration of 0, a run reaches its end in the first step and the effect happens once.
    explicit Instant(std::function<void(Node&)> effect) : Action(0), m_effect(std::move(effect)) {}

    // The same effect again, not its opposite: a reversed `hide` still hides. Having a reverse at
    // all keeps a sequence with a callback in it reversible.
    Ref<Action> reverse() const override { return makeRef<Instant>(m_effect); }
    void update(float) override { m_effect(target()); }

private:
    std::function<void(Node&)> m_effect;
};

Ref<Action> planned(float seconds, Planned::Plan plan, Reverser reverser = {}) {
    return makeRef<Planned>(seconds, std::move(plan), std::move(reverser));
}

// `std::lerp` returns exactly `to` at 1, so a move ends on its target without a rounding error.
Point between(Point from, Point to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// The four weights add up to 1; at 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Point onCurve(Point start, Point control1, Point control2, Point end, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

// The step keeps a plain reference to the node, so it may run only while the node lives.
Planned::Step scaling(Node& node, Point to) {
    return [&node, from = Point(node.getScaleX(), node.getScaleY()), to](float t) {
        const Point scale = between(from, to, t);
        node.setScale(scale.x, scale.y);
    };
}

Planned::Step turning(Node& node, float from, float degrees) {
    return [&node, from, degrees](float t) { node.setRotation(from + degrees * t); };
}

Planned::Step fading(Node& node, float from, float to) {
    // The cast cuts off the fraction: halfway from 0 to 255 is 127.
    return [&node, from, to](float t) { node.setOpacity(static_cast<std::uint8_t>(std::lerp(from, to, t))); };
}

}  // namespace

Ref<Action> moveTo(float seconds, Point position) {
    return planned(seconds, [position](Node& node) {
        return [&node, from = node.getPosition(), position](float t) { node.setPosition(between(from, position, t)); };
    });
}

Ref<Action> moveBy(float seconds, Point offset) {
    const auto plan = [offset](Node& node) {
        return [&node, offset, from = node.getPosition(), last = node.getPosition()](float t) mutable {
            // Whatever moved the node since the last step is added to the starting point. With an
            // offset of 100 from 0, the step at 0.5 puts it at 50; if something else then moves it
            // to 60, the start becomes 10 and the step at 0.6 puts it at 70.
            from += node.getPosition() - last;
            last = from + offset * t;
            node.setPosition(last);
        };
    };
    return planned(seconds, plan, [=] { return moveBy(seconds, -offset); });
}

Ref<Action> bezierTo(float seconds, Point control1, Point control2, Point end) {
    return planned(seconds, [=](Node& node) {
        return [=, &node, start = node.getPosition()](float t) {
            node.setPosition(onCurve(start, control1, control2, end, t));
        };
    });
}

Ref<Action> bezierBy(float seconds, Point control1, Point control2, Point end) {
    const auto plan = [=](Node& node) {
        return [=, &node, start = node.getPosition()](float t) {
            node.setPosition(start + onCurve({}, control1, control2, end, t));
        };
    };
    // The same curve seen from its other end. With controls {20, 50} and {80, 50} and the end
    // {100, 0}, the way back has {-20, 50}, {-80, 50} and {-100, 0}.
    return planned(seconds, plan, [=] { return bezierBy(seconds, control2 - end, control1 - end, -end); });
}

Ref<Action> scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Ref<Action> scaleTo(float seconds, float x, float y) {
    return planned(seconds, [=](Node& node) { return scaling(node, {x, y}); });
}

Ref<Action> scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Ref<Action> scaleBy(float seconds, float x, float y) {
    const auto plan = [=](Node& node) { return scaling(node, {node.getScaleX() * x, node.getScaleY() * y}); };
    // A factor of 2 is undone by 0.5, but nothing undoes 0, so there is no reverse then.
    return planned(seconds, plan, [=] { return x != 0 && y != 0 ? scaleBy(seconds, 1 / x, 1 / y) : nullptr; });
}

Ref<Action> rotateTo(float seconds, float degrees) {
    return planned(seconds, [degrees](Node& node) {
        // The remainder lies between -180 and 180. From 350 to 10 degrees it is 20, so the turn
        // runs from -10, which looks the same as 350, up to exactly 10.
        const float turn = std::remainder(degrees - node.getRotation(), 360.0f);
        return turning(node, degrees - turn, turn);
    });
}

Ref<Action> rotateBy(float seconds, float degrees) {
    const auto plan = [degrees](Node& node) { return turning(node, node.getRotation(), degrees); };
    return planned(seconds, plan, [=] { return rotateBy(seconds, -degrees); });
}

Ref<Action> fadeIn(float seconds) {
    const auto plan = [](Node& node) { return fading(node, 0, 255); };
    return planned(seconds, plan, [=] { return fadeOut(seconds); });
}

Ref<Action> fadeOut(float seconds) {
    const auto plan = [](Node& node) { return fading(node, 255, 0); };
    return planned(seconds, plan, [=] { return fadeIn(seconds); });
}

Ref<Action> fadeTo(float seconds, std::uint8_t opacity) {
    return planned(seconds, [opacity](Node& node) { return fading(node, node.getOpacity(), opacity); });
}

Ref<Action> delay(float seconds) {
    // Does nothing at each step; the waiting comes from the action's duration.
    const auto plan = [](Node&) { return [](float) {}; };
    return planned(seconds, plan, [=] { return delay(seconds); });
}

Ref<Action> call(std::function<void()> callback) {
    return makeRef<Instant>([callback = std::move(callback)](Node&) {
        // Calling an empty `std::function` would throw, so an empty callback is passed over.
        if (callback) callback();
    });
}

Ref<Action> after(float seconds, std::function<void()> callback) {
    // Reversed, this calls first and waits afterwards.
    return sequence({delay(seconds), call(std::move(callback))});
}

Ref<Action> show() {
    return makeRef<Instant>([](Node& node) { node.setVisible(true); });
}

Ref<Action> hide() {
    return makeRef<Instant>([](Node& node) { node.setVisible(false); });
}

Ref<Action> removeSelf() {
    return makeRef<Instant>([](Node& node) { node.removeFromParent(); });
}

}  // namespace kavo::act
