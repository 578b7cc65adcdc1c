// The beams that join the cards of a line, and the one that trails from its last card to the finger.
#pragma once

#include <array>

#include "base/Geometry.h"
#include "battle/board/rules/CardLine.h"

namespace kavo {

class CardBoard;
class Node;
class Sprite;

class LineLinks {
public:
    void build(Node& parent);
    // With `confirms` false the beams show that letting go here would cancel the line.
    void layOut(const CardLine& line, const CardBoard& board, Point finger, bool confirms);
    // The line has started, or has gained or lost its last card.
    void startLine();
    void addLink();
    void removeLink();
    void clear_cardLineStatus();

private:
    enum Look { kCancels, kChangesType, kSameType };

    void place(int link, Point from, Point to);

    std::array<Sprite*, kCardSlots - 1> m_pCardLink{};
    std::array<Look, kCardSlots - 1> m_nCardLinkLook{};
    // How many looks a finger off the board turns into the cancel look. It follows the cards added and taken back,
    // not the length of the line, so a link beyond it may keep the look that it had before.
    int m_nCardLinkCount = 0;
};

}  // namespace kavo
