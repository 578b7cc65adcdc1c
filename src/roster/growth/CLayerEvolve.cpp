/*
 * Builds the frame of the growth screen, hides the page buttons in its layout and adds the
 * level-up page as a child. That child reaches the frame through its parent to hide or show the
 * menu.
 */
#include "roster/growth/CLayerEvolve.h"

#include "roster/growth/CLayerUpdateEvolve.h"
#include "ui/layout/Buttons.h"
#include "widgets/Menu.h"

namespace kavo {
namespace {

enum Tag { kTagBase = 60000, kFirstPageButton = 60003, kLastPageButton = 60005, kBackButton = 60020 };

}  // namespace

bool CLayerEvolve::init() {
    buildScreen({.file = "knight/evolve/evolve.xml", .animLayer = "LayerEvolve", .tagBase = kTagBase, .menuZ = 4});
    menu()->setTouchPriority(-1);
    bindButton(
        this, kBackButton, [this] { OnBtnBackClick(); }, sound::kCancel);
    for (int tag = kFirstPageButton; tag <= kLastPageButton; ++tag) {
        if (Node* button = findWidget(this, tag)) button->setVisible(false);
    }
    addChild(CLayerUpdateEvolve::create(), 3);
    return true;
}

void CLayerEvolve::ShowMenu(bool visible) {
    menu()->setVisible(visible);
}

void CLayerEvolve::OnBtnBackClick() {
    // The parent is read before the removal, which clears it, and refreshed once this screen is
    // gone.
    auto* parent = dynamic_cast<ILayer*>(getParent());
    removeFromParent();
    if (parent) parent->refreshlayer();
}

}  // namespace kavo
