// The slow blink of a place that waits for the player's choice.
#pragma once

#include "actions/Actions.h"
#include "scene/Node.h"

namespace kavo {

inline void startBlinking(Node& node) {
    node.stopAllActions();
    node.runAction(act::repeatForever(act::sequence({act::fadeOut(1.5f), act::fadeIn(0.6f)})));
}

inline void stopBlinking(Node& node, std::uint8_t opacity = 255) {
    node.stopAllActions();
    node.setOpacity(opacity);
}

}  // namespace kavo
