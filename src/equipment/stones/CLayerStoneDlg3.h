// Tells the player that the chips do not suffice for the stone chosen.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerStoneDlg3 : public LayerDlg {
public:
    static Ref<CLayerStoneDlg3> create() { return makeInitialized<CLayerStoneDlg3>(); }
    bool init();
};

}  // namespace kavo
