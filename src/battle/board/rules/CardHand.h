// The eight cards in the player's hand, in two rows of four slots.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace kavo {

inline constexpr int kCardColumns = 4;
inline constexpr int kCardSlots = 2 * kCardColumns;
inline constexpr int kNoSlot = -1;

// A set of slots, in which slot 0 is the highest bit.
using SlotMask = std::uint8_t;

constexpr SlotMask slotBit(int slot) {
    return static_cast<SlotMask>(0x80 >> slot);
}

constexpr int slotColumn(int slot) {
    return slot % kCardColumns;
}

constexpr int rowStart(int slot) {
    return slot - slotColumn(slot);
}

// Every card has two faces: one for the road and one for the fights.
struct Card {
    int moveKind = 0;
    int combatType = 0;
};

template <class T>
using PerSlot = std::array<T, kCardSlots>;
using CardHand = PerSlot<Card>;

// The slots that hold cards of one combat type.
SlotMask slotsOfType(const CardHand& hand, int type);

// Closes the gap that a used card leaves: those to its left move one slot on, and it goes to the head of its row,
// where it is dealt anew.
template <class T>
T& recycleSlot(PerSlot<T>& slots, int slot) {
    const auto used = slots.begin() + slot;
    std::rotate(slots.begin() + rowStart(slot), used, used + 1);
    return slots[rowStart(slot)];
}

}  // namespace kavo
