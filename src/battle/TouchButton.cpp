/*
 * Tests touches against pictures and gives buttons and tick boxes their reaction. Each test
 * measures the unscaled content size around the node's position, in its parent's space, so a
 * button swollen to 1.1 keeps the same touch area.
 */
#include "battle/TouchButton.h"

#include "actions/Actions.h"

namespace kavo {
namespace {

constexpr int kPressActionTag = 7001;

// The node itself may be hidden.
bool isOnPlaceOf(const Node& node, Point point) {
    const Node* parent = node.getParent();
    if (!parent || !parent->isShown()) return false;
    const Size size = node.getContentSize();
    return Rect(node.getPosition() - size.center(), size).contains(parent->convertToNodeSpace(point));
}

}  // namespace

bool isTouchOn(const Node* node, Point point) {
    return node && node->isVisible() && isOnPlaceOf(*node, point);
}

bool touchButton(Node* button, Point point, TouchPhase phase, std::string_view soundFile) {
    if (!button) return false;

    const bool inside = isTouchOn(button, point);
    if (inside && phase != TouchPhase::Ended) {
        // Moved can arrive many times, so the tag keeps a running swell from being started again.
        if (!button->getActionByTag(kPressActionTag)) {
            button->runAction(act::scaleTo(0.1f, 1.1f))->setTag(kPressActionTag);
        }
        return false;
    }

    // Stopped first, or a swell still running would overwrite the scale set next.
    button->stopActionByTag(kPressActionTag);
    button->setScale(1);
    if (inside) playSound(soundFile);
    return inside;
}

void touchTickBox(Node& mark, Point point, TouchPhase phase) {
    if (phase != TouchPhase::Ended || !isOnPlaceOf(mark, point)) return;
    playSound(sound::kConfirm);
    mark.setVisible(!mark.isVisible());
}

}  // namespace kavo
