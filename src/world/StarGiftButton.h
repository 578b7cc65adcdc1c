// The star gift of a chapter or a stage group: a button with the stars gained and needed. It starts hidden.
#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace kavo {

class Label;
class Menu;
class MenuItem;
class Node;
struct BonusDetail;

class StarGiftButton {
public:
    void build(Menu* menu);
    // Null stands for no gift.
    void setGift(const BonusDetail* gift);
    std::uint32_t giftId() const { return m_giftId; }

    // False when the gift's dialog was not open.
    bool closeDialog();

private:
    void OnStarGiftClick(Node& screen);

    MenuItem* m_button = nullptr;
    Label* m_count = nullptr;
    std::uint32_t m_giftId = 0;
    WeakRef<Node> m_dialog;
};

}  // namespace kavo
