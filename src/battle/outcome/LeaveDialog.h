// Asks whether to give the battle up, with a tick box for paying to keep what the party has collected.
#pragma once

#include <string_view>

#include "battle/CLayerCombat.h"

namespace kavo {

class LeaveDialog {
public:
    // It starts hidden.
    void build(Node& parent, std::string_view background, float confirmX);
    Node& node() const { return *m_panel; }
    bool isTicked() const { return m_tick->isVisible(); }

    // True when the player confirms.
    bool touch(Point point, TouchPhase phase);

private:
    Node* m_panel = nullptr;
    Node* m_tick = nullptr;
    Node* m_confirm = nullptr;
};

}  // namespace kavo
