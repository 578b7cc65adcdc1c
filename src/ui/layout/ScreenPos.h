// Between the designer's boxes, measured from the top-left corner of the screen, and the engine's positions.
#pragma once

#include "base/Geometry.h"
#include "ui/layout/NodePtr.h"

namespace kavo {

// The position of the box's centre.
constexpr Point GetScreenPos(const Rect& box) {
    return {box.x + box.width / 2, kDesignSize.height - box.y - box.height / 2};
}

constexpr Point GetScreenPos(float x, float y, float width, float height) {
    return GetScreenPos(Rect(x, y, width, height));
}

// The node's size centred on its position, in its parent's space, whatever its anchor and scale. Zero for null.
inline Rect GetNodeRect(NodePtr node) {
    if (!node) return {};
    return {node->getPosition() - node->getContentSize().center(), node->getContentSize()};
}

}  // namespace kavo
