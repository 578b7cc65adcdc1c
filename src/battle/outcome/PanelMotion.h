// How the closing panels of a battle come and go. Each panel is a node at (0, 0) that holds its pieces.
#pragma once

#include "actions/Actions.h"
#include "scene/Node.h"

namespace kavo {

inline Node* addHiddenPanel(Node& parent, int z = 0) {
    Node* panel = parent.addChild(Node::create(), z);
    panel->setVisible(false);
    return panel;
}

// Slides sideways, a little too far to the right, and settles.
inline Ref<Action> slideTo(float x) {
    return act::sequence({act::moveTo(0.15f, {x + 20, 0}), act::moveTo(0.15f, {x, 0})});
}

inline void slideIn(Node& panel, std::function<void()> onArrival) {
    panel.setVisible(true);
    panel.setPosition({-kDesignSize.width, 0});
    panel.runAction(act::sequence({slideTo(0), act::call(std::move(onArrival))}));
}

// Opacity is not inherited, so a panel fades piece by piece.
inline void fadePieces(Node& panel, bool in, float seconds) {
    for (const Ref<Node>& piece : panel.getChildren()) {
        piece->setOpacity(in ? 0 : 255);
        piece->runAction(in ? act::fadeIn(seconds) : act::fadeOut(seconds));
    }
}

}  // namespace kavo
