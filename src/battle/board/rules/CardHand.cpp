/*
 * Tests each slot in turn and collects the matches as bits: matches in slots 0 and 2 give 0xA0.
 */
#include "battle/board/rules/CardHand.h"

namespace kavo {

SlotMask slotsOfType(const CardHand& hand, int type) {
    SlotMask mask = 0;
    for (int slot = 0; slot < kCardSlots; ++slot) {
        if (hand[slot].combatType == type) mask |= slotBit(slot);
    }
    return mask;
}

}  // namespace kavo
