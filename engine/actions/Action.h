// A change to a node that takes a given time. actions/Actions.h has the ready-made ones.
#pragma once

#include "base/Ref.h"

namespace kavo {

class ActionRun;
class Node;

// Sums of frame times fall just short of the round durations they are meant to reach.
inline constexpr float kTimeTolerance = 1e-4f;

// A subclass overrides `update`, and `onStart` when it needs to know where the node began.
class Action : public Object {
public:
    explicit Action(float duration) : m_duration(duration > 0 ? duration : 0) {}

    float getDuration() const { return m_duration; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // The action that undoes this one; null for those that aim at a fixed value.
    virtual Ref<Action> reverse() const { return nullptr; }
    // An endless action starts over whenever it has finished.
    virtual bool isEndless() const { return false; }

    void start(ActionRun& run);
    // `progress` rises from 0 to 1; the last call has exactly 1.
    virtual void update(float progress) = 0;

protected:
    virtual void onStart() {}
    Node& target() const;
    ActionRun& run() const { return *m_run; }

private:
    float m_duration;
    int m_tag = -1;
    ActionRun* m_run = nullptr;
};

// One action being played on one node.
class ActionRun : public Object {
public:
    ActionRun(Node& target, Ref<Action> action);

    Node& target() const { return m_target; }
    Action* action() const { return m_action.get(); }

    void step(float dt);
    void stop() { m_over = true; }
    bool isOver() const { return m_over; }

private:
    Node& m_target;
    Ref<Action> m_action;
    float m_elapsed = 0;
    bool m_over = false;
};

}  // namespace kavo
