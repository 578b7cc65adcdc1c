// The cover that hides and shields the main state until a new player has chosen the first hero.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerBlack : public LayerDlg {
public:
    static Ref<CLayerBlack> create() { return makeInitialized<CLayerBlack>(); }
    bool init();
};

}  // namespace kavo
