// What one node has running: its actions, its per-frame update and its timers. Any of them may be started or
// stopped from inside any callback.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/Action.h"

namespace kavo {

class Agenda {
public:
    enum class Repeat { Once, Always };

    explicit Agenda(Node& node) : m_node(node) {}
    ~Agenda();

    void runAction(const Ref<Action>& action);
    void stopAction(const Action* action);
    void stopAllActions();
    Action* findAction(int tag) const;
    int actionCount() const { return static_cast<int>(m_runs.size()); }

    void setUpdating(bool updating) { m_updating = updating; }
    void schedule(std::string_view name, float interval, Repeat repeat, std::function<void(float)> callback);
    void unschedule(std::string_view name);
    bool isScheduled(std::string_view name) const;
    void unscheduleAll();

    void stepActions(float dt);
    void stepUpdate(float dt);
    void stepTimers(float dt);

private:
    struct Timer : Object {
        std::string name;
        float interval = 0;
        float waited = 0;
        Repeat repeat = Repeat::Always;
        std::function<void(float)> callback;
    };

    Ref<Timer> findTimer(std::string_view name) const;

    Node& m_node;
    std::vector<Ref<ActionRun>> m_runs;
    std::vector<Ref<Timer>> m_timers;
    bool m_updating = false;
};

}  // namespace kavo
