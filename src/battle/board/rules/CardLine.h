// The line that is being drawn through the combat cards: which card may join it, what it costs and who it calls on.
#pragma once

#include <vector>

#include "battle/board/rules/CardHand.h"
#include "battle/board/rules/CardLinks.h"

namespace kavo {

class CardLine {
public:
    explicit CardLine(const CardHand& hand) : m_hand(hand) {}

    int size() const { return static_cast<int>(m_nCardLine.size()); }
    bool empty() const { return m_nCardLine.empty(); }
    // Both in drawing order.
    const std::vector<int>& slots() const { return m_nCardLine; }
    std::vector<int> types() const;
    SlotMask mask() const;
    bool contains(int slot) const;

    // How many of its cards have this combat type, and the most of them in a row.
    int count(int type) const;
    int longestRun(int type) const;
    // In action points: one for every change of type.
    int cost() const;
    // Whether link `index`, from that card to the next, changes the type.
    bool changesType(int index) const { return typeAt(index) != typeAt(index + 1); }

    // `pointsLeft` are the action points after paying for the line so far.
    bool canExtend(int slot, int pointsLeft) const;
    // Moving back onto the card before the last takes the last one off.
    bool isRetrace(int slot) const { return size() >= 2 && slot == m_nCardLine[size() - 2]; }
    // Whether the line could still come to use the link.
    bool canUse(const CardLink& link, int pointsLeft) const;

    void push(int slot) { m_nCardLine.push_back(slot); }
    int pop();
    void clear() { m_nCardLine.clear(); }

private:
    int typeAt(int index) const { return m_hand[m_nCardLine[index]].combatType; }

    const CardHand& m_hand;
    std::vector<int> m_nCardLine;
};

}  // namespace kavo
