// The actions that are made of other actions.
#include <algorithm>
#include <cmath>

#include "actions/Actions.h"

namespace kavo::act {
namespace {

using ActionList = std::vector<Ref<Action>>;

float totalDuration(const ActionList& actions) {
    float total = 0;
    for (const Ref<Action>& action : actions) total += action->getDuration();
    return total;
}

float longestDuration(const ActionList& actions) {
    float longest = 0;
    for (const Ref<Action>& action : actions) longest = std::max(longest, action->getDuration());
    return longest;
}

// Empty when one of the actions has no reverse.
ActionList reversed(const ActionList& actions) {
    ActionList result;
    for (auto action = actions.rbegin(); action != actions.rend(); ++action) {
        // A single null reverse makes the whole list empty. An empty list also gives an empty one,
        // so an empty composite has no reverse.
        if (!result.emplace_back((*action)->reverse())) return {};
    }
    return result;
}

// Brings a part of a composite to `time` seconds after its start; true when that has finished it.
bool playUntil(Action& part, float time, bool isLastCall) {
    // The last call finishes the part whatever the sums of floats say. A part of no duration is
    // finished as soon as its time has come.
    const bool finished = isLastCall || time + kTimeTolerance >= part.getDuration();
    // The part before may finish up to `kTimeTolerance` early, which makes `time` slightly
    // negative, hence the lower bound. A part of 0.5 seconds gets 0.4 at 0.2 seconds.
    part.update(finished ? 1 : std::max(0.0f, time / part.getDuration()));
    return finished;
}

class Sequence : public Action {
public:
    explicit Sequence(ActionList parts) : Action(totalDuration(parts)), m_parts(std::move(parts)) {}

    Ref<Action> reverse() const override {
        ActionList parts = reversed(m_parts);
        return parts.empty() ? nullptr : sequence(std::move(parts));
    }

    void update(float progress) override {
        // A callback may run this very action anew, which must end the walk of the run before.
        const ActionRun& current = run();
        while (m_next < m_parts.size()) {
            Action& part = *m_parts[m_next];
            // A part starts only when its turn comes, so that it sees the node as the parts before
            // have left it.
            if (!std::exchange(m_partStarted, true)) part.start(run());
            // Once the run is over the members must stay as they are: if the part played this
            // action anew, they already belong to the new run.
            if (!playUntil(part, progress * getDuration() - m_partBegin, progress >= 1) || current.isOver()) return;
            // Adds the planned duration, not the time of the frame, so that late frames do not
            // push the later parts back.
            m_partBegin += part.getDuration();
            m_partStarted = false;
            ++m_next;
        }
    }

private:
    void onStart() override {
        m_next = 0;
        m_partBegin = 0;
        m_partStarted = false;
    }

    ActionList m_parts;
    std::size_t m_next = 0;
    // Seconds from the start of the sequence to that of part `m_next`.
    float m_partBegin = 0;
    bool m_partStarted = false;
};

class Spawn : public Action {
public:
    explicit Spawn(ActionList parts) : Action(longestDuration(parts)), m_parts(std::move(parts)) {}

    Ref<Action> reverse() const override {
        ActionList parts = reversed(m_parts);
        // The delay makes the reverse a mirror image in time. Of parts lasting 1 and 3 seconds,
        // the short one ran in the first second, so its reverse waits 2 seconds and runs in the
        // last.
        for (Ref<Action>& part : parts) part = sequence({delay(getDuration() - part->getDuration()), part});
        return parts.empty() ? nullptr : spawn(std::move(parts));
    }

    void update(float progress) override {
        const ActionRun& current = run();
        for (std::size_t i = 0; i < m_parts.size() && !current.isOver(); ++i) {
            // A finished part gets no more updates, or a callback in it would be called again on
            // each frame.
            if (!m_finished[i]) m_finished[i] = playUntil(*m_parts[i], progress * getDuration(), progress >= 1);
        }
    }

private:
    void onStart() override {
        m_finished.assign(m_parts.size(), false);
        for (const Ref<Action>& part : m_parts) part->start(run());
    }

    ActionList m_parts;
    std::vector<bool> m_finished;
};

// Plays one round; the repeating is done by `ActionRun`, which asks `isEndless` of the action it
// holds itself, not of the parts inside.
class Forever : public Action {
public:
    explicit Forever(Ref<Action> inner) : Action(inner->getDuration()), m_inner(std::move(inner)) {}

    Ref<Action> reverse() const override { return repeatForever(m_inner->reverse()); }
    bool isEndless() const override { return true; }
    void update(float progress) override { m_inner->update(progress); }

private:
    void onStart() override { m_inner->start(run()); }

    Ref<Action> m_inner;
};

class Eased : public Action {
public:
    using Curve = float (*)(float);

    Eased(Ref<Action> inner, Curve curve, Curve reverseCurve)
        : Action(inner->getDuration()), m_inner(std::move(inner)), m_curve(curve), m_reverseCurve(reverseCurve) {}

    static Ref<Action> create(Ref<Action> inner, Curve curve, Curve reverseCurve) {
        return inner ? makeRef<Eased>(std::move(inner), curve, reverseCurve) : nullptr;
    }

    // Swapping the curves retraces the motion: what sped up towards its end must slow down from
    // there on the way back.
    Ref<Action> reverse() const override { return create(m_inner->reverse(), m_reverseCurve, m_curve); }
    // The inner action is promised exactly 1 at its end, so the curve is skipped there.
    void update(float progress) override { m_inner->update(progress >= 1 ? 1 : m_curve(progress)); }

private:
    void onStart() override { m_inner->start(run()); }

    Ref<Action> m_inner;
    Curve m_curve;
    Curve m_reverseCurve;
};

// The power alone gives 2^-10 at 0, so the start is set to 0. Halfway it has reached 2^-5, about
// 0.03.
float exponentialIn(float t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

// The same curve turned round, with about 0.97 reached halfway.
float exponentialOut(float t) {
    return 1 - exponentialIn(1 - t);
}

// Each half is a whole curve at double speed and half height; they meet at 0.5.
float exponentialInOut(float t) {
    return t < 0.5f ? exponentialIn(2 * t) / 2 : (1 + exponentialOut(2 * t - 1)) / 2;
}

}  // namespace

Ref<Action> sequence(std::vector<Ref<Action>> actions) {
    std::erase(actions, Ref<Action>());
    return makeRef<Sequence>(std::move(actions));
}

Ref<Action> spawn(std::vector<Ref<Action>> actions) {
    std::erase(actions, Ref<Action>());
    return makeRef<Spawn>(std::move(actions));
}

Ref<Action> repeat(const Ref<Action>& action, int times) {
    // The list holds the same action `times` over, not copies. That works because a sequence
    // finishes one entry before it starts the next. A count of 0 or less gives an empty sequence.
    return sequence(ActionList(std::max(times, 0), action));
}

Ref<Action> repeatForever(Ref<Action> action) {
    return action ? makeRef<Forever>(std::move(action)) : nullptr;
}

Ref<Action> thereAndBack(const Ref<Action>& action) {
    // Without a reverse, `sequence` drops the null and the action plays one way.
    return action ? sequence({action, action->reverse()}) : nullptr;
}

Ref<Action> easeExponentialIn(Ref<Action> action) {
    return Eased::create(std::move(action), exponentialIn, exponentialOut);
}

Ref<Action> easeExponentialOut(Ref<Action> action) {
    return Eased::create(std::move(action), exponentialOut, exponentialIn);
}

Ref<Action> easeExponentialInOut(Ref<Action> action) {
    return Eased::create(std::move(action), exponentialInOut, exponentialInOut);
}

}  // namespace kavo::act
