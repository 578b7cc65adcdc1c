// Offers the gold mine's next level for crystals.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerMiningUpdate : public LayerDlg {
public:
    enum Tag { kOkButton = 3003, kTitle = 3004, kPrice = 3005, kCancelButton = 3006 };

    static Ref<CLayerMiningUpdate> create() { return makeInitialized<CLayerMiningUpdate>(); }
    bool init();

private:
    void showOffers();
    void onOkClick();
};

}  // namespace kavo
