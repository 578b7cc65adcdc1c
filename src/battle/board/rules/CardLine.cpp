/*
 * Answers questions about the drawn line from its slot order alone. Card types are looked up in
 * the hand through a reference, so the hand must outlive the line, and a new deal changes what a
 * kept line reports.
 */
#include "battle/board/rules/CardLine.h"

namespace kavo {

std::vector<int> CardLine::types() const {
    std::vector<int> types;
    types.reserve(size());
    for (int index = 0; index < size(); ++index) types.push_back(typeAt(index));
    return types;
}

SlotMask CardLine::mask() const {
    SlotMask mask = 0;
    for (const int slot : m_nCardLine) mask |= slotBit(slot);
    return mask;
}

bool CardLine::contains(int slot) const {
    return std::ranges::find(m_nCardLine, slot) != m_nCardLine.end();
}

int CardLine::count(int type) const {
    return static_cast<int>(std::ranges::count(types(), type));
}

int CardLine::longestRun(int type) const {
    int longest = 0;
    for (int index = 0, run = 0; index < size(); ++index) {
        // Another type resets the run: types 1, 1, 2, 1 give 2 for type 1.
        run = typeAt(index) == type ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

int CardLine::cost() const {
    int changes = 0;
    // Types 1, 1, 2, 1 change twice and cost 2; an empty line or a single card costs nothing.
    for (int index = 0; index + 1 < size(); ++index) changes += changesType(index);
    return changes;
}

bool CardLine::canExtend(int slot, int pointsLeft) const {
    if (empty() || contains(slot) || gettip(m_nCardLine.back(), slot) == kNoLink) return false;
    // With no points left only a card of the last card's type may join, as it costs nothing.
    return pointsLeft > 0 || (pointsLeft == 0 && m_hand[slot].combatType == typeAt(size() - 1));
}

bool CardLine::canUse(const CardLink& link, int pointsLeft) const {
    // The last card isn't passed yet, since the line can still go on from it.
    const auto isPassed = [this](int slot) { return contains(slot) && slot != m_nCardLine.back(); };
    if (isPassed(link.from) || isPassed(link.to)) return false;
    return pointsLeft != 0 || m_hand[link.from].combatType == m_hand[link.to].combatType;
}

int CardLine::pop() {
    // The line must not be empty here.
    const int slot = m_nCardLine.back();
    m_nCardLine.pop_back();
    return slot;
}

}  // namespace kavo
