/*
 * Adds and removes the signs that point out the newest chapter or stage group.
 */
#include "world/map/NewestMark.h"

#include "actions/Actions.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/widgets/NewMarker.h"

namespace kavo {
namespace {

// Lets unmarkAsNewest find the sprite again among the node's children.
constexpr int kMarkTag = 962840;

}  // namespace

void markAsNewest(Node& node, float markX) {
    pulse(node, kGentlePulse);
    addSprite(node, "map/map_new.png", {.at = {markX, node.getContentSize().height}, .tag = kMarkTag});
}

void unmarkAsNewest(Node& node) {
    // Stops everything that runs on the node, not just the pulse. The pulse may break off at any
    // size, hence the reset of the scale.
    node.stopAllActions();
    node.setScale(1);
    node.removeChildByTag(kMarkTag);
}

Node* addFingerAbove(const Node& target, int z) {
    // The target's position is in its parent's coordinates, so the finger has to share that
    // parent. It does not follow a target that moves later.
    Node* finger = addSprite(target.getParent(), "map/finger.png", {.at = target.getPosition() + Point(0, 50), .z = z});
    finger->runAction(act::repeatForever(act::thereAndBack(act::moveBy(0.3f, {0, 33}))));
    finger->setVisible(!guides().isRunning());
    return finger;
}

}  // namespace kavo
