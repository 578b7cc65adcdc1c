// Advances the running nodes once a frame: first all actions, then all per-frame updates, then all timers.
#pragma once

#include <vector>

#include "base/Ref.h"

namespace kavo {

class Agenda;
class Node;

class Scheduler {
public:
    // Nodes take their turns in the order in which they first started something.
    void add(Node& node);
    void update(float dt);

private:
    void stepAll(void (Agenda::*step)(float), float dt);

    std::vector<WeakRef<Node>> m_nodes;
};

}  // namespace kavo
