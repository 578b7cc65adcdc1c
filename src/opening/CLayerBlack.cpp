#include "opening/CLayerBlack.h"

#include "ui/layout/AddWidgets.h"

namespace kavo {

bool CLayerBlack::init() {
    constexpr int kAboveEverything = 10000;
    setZOrder(kAboveEverything);
    // The main frame's bar takes its touches ahead of ordinary dialogs, so the cover has to come before it.
    setTopmost();
    addSprite(this, "cg/start_bg.png", {.at = kDesignSize.center()});
    return LayerDlg::init();
}

}  // namespace kavo
