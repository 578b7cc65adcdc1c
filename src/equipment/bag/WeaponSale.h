// A sale from the equipment bag: the marked items, the question of their price, and handing them over.
#pragma once

#include <cstdint>
#include <functional>
#include <set>

namespace kavo {

class MenuItem;
class Node;
class Packet;
struct serverWeaponInfo;

class WeaponSale {
public:
    // The button is the bag's; it works while anything is marked.
    WeaponSale(Node& bag, MenuItem& sellButton);

    // Marks the item or takes its mark away. A worn one is refused with a tip.
    void toggle(const serverWeaponInfo& item);
    bool isMarked(std::uint32_t itemId) const { return m_marked.contains(itemId); }

    void onSellClicked() const;
    // Opens the question, whose OK button calls `onSure`.
    void onPrice(Packet& packet, std::function<void()> onSure) const;
    void onSellSureClick() const;
    // True when the marked items have left the player's list.
    bool onSold(Packet& packet);

private:
    Node& m_bag;
    MenuItem& m_sellButton;
    std::set<std::uint32_t> m_marked;
};

}  // namespace kavo
