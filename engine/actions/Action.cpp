#include "actions/Action.h"

#include <algorithm>

namespace kavo {

void Action::start(ActionRun& run) {
    m_run = &run;
    onStart();
}

Node& Action::target() const {
    return m_run->target();
}

ActionRun::ActionRun(Node& target, Ref<Action> action) : m_target(target), m_action(std::move(action)) {
    m_action->start(*this);
}

void ActionRun::step(float dt) {
    if (m_over) return;
    const float duration = m_action->getDuration();
    m_elapsed += dt;
    if (m_elapsed + kTimeTolerance < duration) {
        m_action->update(m_elapsed / duration);
        return;
    }

    m_action->update(1);
    if (m_over || !m_action->isEndless()) {
        m_over = true;
        return;
    }
    // The next round gets the time left over, but no frame plays more than one round's end.
    m_elapsed = std::clamp(m_elapsed - duration, 0.0f, duration);
    m_action->start(*this);
}

}  // namespace kavo
