// What a player can see of the running scene, for the remote control and the tests.
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "base/Geometry.h"

namespace kavo {
class Node;
}

namespace kavo::desktop {

// Between the engine's points, which count from the bottom, and a screenshot's, which count from the top.
constexpr Point flipped(Point point) {
    return {point.x, kDesignSize.height - point.y};
}

struct VisibleNode {
    Node* node = nullptr;
    // From the top-left corner: the whole node, and the part that the screen's and any list's edges leave of it.
    Rect box;
    Rect shownBox;
    int depth = 0;
};

// In drawing order. Leaves out what is hidden, fully transparent, off the screen or scrolled out of its list, but not
// what something else covers.
std::vector<VisibleNode> visibleNodes();
// Every node of the running scene, visible or not.
std::size_t nodeCount();

// Without the namespaces.
std::string className(const Node& node);
std::string className(const std::type_info& type);
// These are empty for a node that has none. A button's picture is its normal one.
std::string pictureOf(const Node& node);
std::string textOf(const Node& node);
bool isButton(const Node& node);

}  // namespace kavo::desktop
