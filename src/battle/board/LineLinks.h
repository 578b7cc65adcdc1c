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
    void clear_cardLineStatus();

private:
    enum Look { kCancels, kChangesType, kSameType };

    void place(int link, Point from, Point to);

    std::array<Sprite*, kCardSlots - 1> m_pCardLink{};
    std::array<Look, kCardSlots - 1> m_nCardLinkLook{};
};

}  // namespace kavo
