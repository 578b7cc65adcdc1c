#include "scene/Scheduler.h"

#include "scene/Agenda.h"
#include "scene/Node.h"

namespace kavo {

void Scheduler::add(Node& node) {
    m_nodes.emplace_back(&node);
}

void Scheduler::update(float dt) {
    std::erase_if(m_nodes, [](const WeakRef<Node>& node) { return !node; });
    stepAll(&Agenda::stepActions, dt);
    stepAll(&Agenda::stepUpdate, dt);
    stepAll(&Agenda::stepTimers, dt);
}

void Scheduler::stepAll(void (Agenda::*step)(float), float dt) {
    // Nodes that join during the pass wait for the next one.
    for (std::size_t i = 0, count = m_nodes.size(); i < count; ++i) {
        Node* node = m_nodes[i].get();
        if (node && node->isRunning()) (*node->m_agenda.*step)(dt);
    }
}

}  // namespace kavo
