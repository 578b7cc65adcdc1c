/*
 * Gives the hub's panels their common set-up, place in front and small helpers, for derived panels
 * to call while they build themselves.
 */
#include "shop/events/ActivityPanel.h"

#include "shop/rewards/RewardLinks.h"
#include "ui/layout/AddWidgets.h"

namespace kavo {

void ActivityPanel::buildPanel(std::string_view layout, std::string_view animLayer, int menuZ) {
    buildScreen({.file = layout, .animLayer = animLayer, .menuZ = menuZ});
    menu()->setTouchPriority(1);
    setShieldRect({14, 176, 466, 356});
}

void ActivityPanel::onEnter() {
    LayerDlg::onEnter();
    // Replaces the order that addChild gave the panel, so it has to happen on entering.
    setZOrder(kZOrder);
}

void ActivityPanel::bindRechargeButton(int tag) {
    bindButton(this, tag, openRechargeTab);
}

void ActivityPanel::boxLabel(int tag, float width, TextAlignment alignment) {
    auto* label = widget<Label>(this, tag);
    // Alignment needs a box to work in; a height of 0 leaves the height to the text.
    label->setDimensions({width, 0});
    label->setHorizontalAlignment(alignment);
}

}  // namespace kavo
