/*
 * Draws a random chain of offsets up front, then turns the progress of each frame into a point on
 * that chain, added to where the node stood at the start.
 */
#include "battle/CCShake.h"

#include <algorithm>

#include "base/Random.h"
#include "scene/Node.h"

namespace kavo {

Ref<Action> CCShake::create(float duration, int strength, float interval) {
    return makeRef<CCShake>(duration, strength, interval);
}

CCShake::CCShake(float duration, int strength, float interval) : Action(duration) {
    // A duration of 0.6 with an interval of 0.05 gives 12 segments. A zero or negative interval
    // gives one.
    const int count = interval > 0 ? std::max(static_cast<int>(duration / interval), 1) : 1;
    const auto randomOffset = [strength] { return rng::below(2 * strength) - strength; };
    Point from;
    for (int i = 0; i < count; ++i) {
        const Point to{randomOffset(), randomOffset()};
        const Point step = to - from;
        m_segments.push_back({from, to, static_cast<int>(step.x * step.x + step.y * step.y)});
        m_totalWeight += m_segments.back().weight;
        from = to;
    }
}

void CCShake::onStart() {
    m_start = target().getPosition();
}

void CCShake::update(float progress) {
    target().setPosition(m_start + offsetAt(progress));
}

Point CCShake::offsetAt(float progress) const {
    int left = static_cast<int>(static_cast<float>(m_totalWeight) * progress);
    for (const auto& [from, to, weight] : m_segments) {
        if (left <= weight) {
            // Two equal corners give a weight of 0, so the division is skipped. Elsewhere a jerk
            // twice as long takes four times the time.
            return weight == 0 ? from : from + (to - from) * (static_cast<float>(left) / static_cast<float>(weight));
        }
        left -= weight;
    }
    return {};
}

}  // namespace kavo
