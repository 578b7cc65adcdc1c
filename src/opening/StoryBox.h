// The dialog box in which the opening's story is typed, with the bobbing arrow that asks for a tap.
#pragma once

#include <cstdint>

#include "opening/Typewriter.h"

namespace kavo {

class Label;
class Node;

class StoryBox {
public:
    // Finds its widgets in the story screen's layout and leaves them hidden and transparent.
    void attach(Node& screen);

    void setString(std::string text) { m_typewriter.start(std::move(text)); }
    void setVisible(bool visible);
    void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const;

    // Moves the arrow and types on.
    void update(float dt);

private:
    void bobArrow(float dt);

    Node* m_pDlg = nullptr;
    Label* m_pLabel = nullptr;
    Node* m_pArrow = nullptr;
    Typewriter m_typewriter;
    float m_fArrowBaseY = 0;
    int m_nArrowDir = 1;
};

}  // namespace kavo
