// Names the price of taking back all talent points, and asks for the player's consent.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerTalentDlg : public LayerDlg {
public:
    static Ref<CLayerTalentDlg> create() { return makeInitialized<CLayerTalentDlg>(); }
    bool init();
};

}  // namespace kavo
