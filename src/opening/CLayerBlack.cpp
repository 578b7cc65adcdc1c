#include "opening/CLayerBlack.h"

#include "ui/layout/AddWidgets.h"

namespace kavo {

bool CLayerBlack::init() {
    constexpr int kAboveEverything = 10000;
    setZOrder(kAboveEverything);
    setShieldRect(kDesignRect);
    addSprite(this, "cg/start_bg.png", {.at = kDesignSize.center()});
    return LayerDlg::init();
}

}  // namespace kavo
