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

    // The typewriter starts it when its time is set to 0.
    void setString(std::string text) { m_typewriter.start(std::move(text)); }
    void setVisible(bool visible);
    void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const;

    // Moves the arrow and types on; `elapsed` is the typewriter's time.
    void update(float dt, float& elapsed);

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
