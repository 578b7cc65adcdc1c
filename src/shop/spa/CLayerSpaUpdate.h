// Offers the spa's next level for crystals.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerSpaUpdate : public LayerDlg {
public:
    static constexpr int kZ = 20;
    enum Tag {
        kOkButton = 3003,
        kPrice = 3004,
        kReturnButton = 3005,
        // The first of four consecutive tags, 3006 to 3009. A fifth line would collide with
        // `kVip5Note`.
        kFirstLine = 3006,
        kVip5Note = 3010,
        kVip8Note = 3011,
    };

    static Ref<CLayerSpaUpdate> create() { return makeInitialized<CLayerSpaUpdate>(); }
    bool init();

private:
    void onOkClick();
};

}  // namespace kavo
