/*
 * Starts, stops and advances what one node has running. The scheduler drives the three step
 * methods, and each of them holds the node and its ancestors while foreign code runs. The walks
 * over actions and timers go over a copy of the list, since a callback may change the list itself.
 */
#include "scene/Agenda.h"

#include <algorithm>

#include "scene/Node.h"

namespace kavo {

Agenda::~Agenda() {
    stopAllActions();
}

void Agenda::runAction(const Ref<Action>& action) {
    // An action that already runs here starts over instead of running twice.
    stopAction(action.get());
    m_runs.push_back(makeRef<ActionRun>(m_node, action));
}

void Agenda::stopAction(const Action* action) {
    const auto found =
        std::find_if(m_runs.begin(), m_runs.end(), [action](const auto& run) { return run->action() == action; });
    if (found == m_runs.end()) return;
    const Ref<ActionRun> run = *found;
    // Leaves the list before it stops, so whatever `stop` sets off finds `m_runs` without it. The
    // copied Ref keeps the run alive until then.
    m_runs.erase(found);
    run->stop();
}

void Agenda::stopAllActions() {
    for (const Ref<ActionRun>& run : std::exchange(m_runs, {})) run->stop();
}

Action* Agenda::findAction(int tag) const {
    for (const Ref<ActionRun>& run : m_runs) {
        if (run->action()->getTag() == tag) return run->action();
    }
    return nullptr;
}

Ref<Agenda::Timer> Agenda::findTimer(std::string_view name) const {
    for (const Ref<Timer>& timer : m_timers) {
        if (timer->name == name) return timer;
    }
    return nullptr;
}

void Agenda::schedule(std::string_view name, float interval, Repeat repeat, std::function<void(float)> callback) {
    Ref<Timer> timer = findTimer(name);
    if (!timer) {
        timer = m_timers.emplace_back(makeRef<Timer>());
        timer->name = name;
    }
    timer->interval = interval;
    timer->repeat = repeat;
    timer->callback = std::move(callback);
}

void Agenda::unschedule(std::string_view name) {
    // An unknown name gives a null Ref, which matches no entry.
    std::erase(m_timers, findTimer(name));
}

bool Agenda::isScheduled(std::string_view name) const {
    return static_cast<bool>(findTimer(name));
}

void Agenda::unscheduleAll() {
    m_updating = false;
    std::exchange(m_timers, {});
}

void Agenda::stepActions(float dt) {
    if (m_runs.empty()) return;
    const NodeHold hold(&m_node);
    for (const Ref<ActionRun>& run : std::vector(m_runs)) {
        if (!m_node.isRunning()) return;
        run->step(dt);
        if (run->isOver()) std::erase(m_runs, run);
    }
}

void Agenda::stepUpdate(float dt) {
    if (!m_updating) return;
    const NodeHold hold(&m_node);
    m_node.update(dt);
}

void Agenda::stepTimers(float dt) {
    if (m_timers.empty()) return;
    const NodeHold hold(&m_node);
    for (const Ref<Timer>& timer : std::vector(m_timers)) {
        if (!m_node.isRunning()) return;
        // An earlier callback in this pass may have unscheduled this timer.
        if (std::find(m_timers.begin(), m_timers.end(), timer) == m_timers.end()) continue;
        timer->waited += dt;
        if (timer->waited + kTimeTolerance < timer->interval) continue;

        // A copy, because the callback may schedule its own name anew.
        const auto callback = timer->callback;
        if (timer->repeat == Repeat::Once) std::erase(m_timers, timer);
        // The wait is zeroed before the call and the excess is not carried over: with an interval
        // of 1, a wait of 0.9 and a dt of 0.25, the callback gets 1.15 and the next wait starts at
        // 0.
        callback(std::exchange(timer->waited, 0.0f));
    }
}

}  // namespace kavo
