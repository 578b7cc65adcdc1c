// The two pages on which stars buy buffs for a cooperation party.
#pragma once

#include "core/data/tables/Attributes.h"

namespace kavo {

class Label;
class Menu;
class Node;
class Packet;
class PagedScreen;

class BuffBoard {
public:
    static constexpr int kPages = 2;

    BuffBoard(PagedScreen& screen, int starCounterTag) : m_screen(screen), m_starCounterTag(starCounterTag) {}

    // Fills the screen's pages.
    void build();
    // Shows the stars and the buffs as they are now.
    void show();
    // True when a buff has changed.
    bool onBuffReply(Packet& packet);

private:
    struct Labels {
        Label* level = nullptr;
        Label* price = nullptr;
        Label* percent = nullptr;
    };

    void addSlot(Node* page, Menu* menu, int column, Attribute buff);
    void buy(Attribute buff) const;

    PagedScreen& m_screen;
    int m_starCounterTag;
    std::array<Labels, kAttributeCount> m_labels{};
};

}  // namespace kavo
