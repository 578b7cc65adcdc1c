// The first page of the rune-stone screen: the eight slots and the bonuses of the stones worn in them.
#pragma once

#include <bitset>
#include <functional>

#include "equipment/stones/StoneRules.h"

namespace kavo {

class Node;

class WornStonesPage {
public:
    static constexpr int kFirstSlotButton = 100221;

    explicit WornStonesPage(Node& screen) : m_screen(screen) {}

    // Slots count from 1.
    void build(const std::function<void(std::uint8_t slot, bool empty)>& onSlotTapped);
    void setVisible(bool visible);
    void RefreshEquipStoneList();

private:
    void showBonusRows();

    Node& m_screen;
    std::bitset<kStoneSlots> m_occupied;
    int m_bonusRows = 0;
    bool m_visible = true;
};

}  // namespace kavo
