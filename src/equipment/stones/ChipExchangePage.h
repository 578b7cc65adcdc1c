// The page of the rune-stone screen on which chips buy a stone of the player's choice.
#pragma once

#include <optional>
#include <vector>

#include "base/Ref.h"

namespace kavo {

class Node;
class Packet;
struct fuwenshiinfo;

class ChipExchangePage {
public:
    explicit ChipExchangePage(Node& screen) : m_screen(screen) {}

    void build();
    void setVisible(bool visible);
    void RefreshChipList();
    void onExchanged(Packet& packet);

private:
    Ref<Node> makeOffer(const fuwenshiinfo& row);
    void showChipCount();
    void toggleSelection(std::size_t index);
    void exchange();

    Node& m_screen;
    std::vector<Node*> m_selectionMarks;  // by row of the stone table
    std::optional<std::size_t> m_selected;
};

}  // namespace kavo
