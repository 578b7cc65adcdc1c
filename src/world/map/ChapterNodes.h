// The chapters on the world map: for each a node, and a companion picture that comes and goes with it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace kavo {

class Node;

class ChapterNodes {
public:
    explicit ChapterNodes(Node& map) : m_map(map) {}

    // Notes where the layout has put the nodes.
    void build();
    // Null when the layout has no such node.
    Node* node(int page, int number) const;

    void hideAll();
    // Shows the chapters of the page that the player has reached, and marks the newest.
    void initMapBtn(int page);
    void hideFinger();

    // Lowers the node under a finger a little.
    void CheckMapNodeHover(int page, Point point);
    // The chapter whose node is shown there; that node rises again.
    std::optional<std::uint32_t> pick(int page, Point point);

private:
    Node* companion(int page, int number) const;
    void initBtnNew(int page, int number, bool withFinger);

    Node& m_map;
    std::map<const Node*, Point> m_places;
    WeakRef<Node> m_finger;
};

}  // namespace kavo
