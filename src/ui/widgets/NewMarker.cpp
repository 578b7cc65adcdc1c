/*
 * Marks a button with a tagged child sprite, and that child is the only record of whether the
 * marker is shown.
 */
#include "ui/widgets/NewMarker.h"

#include "actions/Actions.h"
#include "ui/layout/AddWidgets.h"

namespace kavo {
namespace {

// No other child of the button may use this tag, or it would be taken for the marker and removed.
constexpr int kMarkerTag = 10;

}  // namespace

void setNewMarker(NodePtr button, bool shown) {
    if (!button || shown == hasNewMarker(button)) return;
    if (shown) {
        const Size size = button->getContentSize();
        pulse(*addSprite(button, "etc/map_new_2.png", {.at = {size.width - 10, size.height}, .tag = kMarkerTag}));
    } else {
        button->removeChildByTag(kMarkerTag);
    }
}

bool hasNewMarker(NodePtr button) {
    return button && button->getChildByTag(kMarkerTag);
}

void pulse(Node& node, float peakScale) {
    // Each beat lasts one second and ends at scale 1, whatever scale the node had before.
    node.runAction(act::repeatForever(act::sequence({act::scaleTo(0.5f, peakScale), act::scaleTo(0.5f, 1)})));
}

}  // namespace kavo
