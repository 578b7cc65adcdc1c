// The strip of the main frame along which the server's notices scroll.
#pragma once

#include <vector>

#include "core/state/structBoard.h"

namespace kavo {

class Node;

class BoardStrip {
public:
    explicit BoardStrip(Node& frame) : m_frame(frame) {}
    // After the frame's layout has been loaded.
    void build();

    // Scrolls the lines by, one after the other, in place of those before.
    void show(const std::vector<structBoard>& lines);
    // The strip makes way for the chat panel by going to the top. That stops the notice on it.
    void moveTo(bool top);

private:
    Node& m_frame;
    Node* m_back = nullptr;
    Node* m_window = nullptr;
    Node* m_lines = nullptr;
};

}  // namespace kavo
