// Offers one more challenge of an activity map. The map choice shows the server's answer.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class ChallengeCounts;

class CLayerBuyCount : public LayerDlg {
public:
    enum Tag { kCountLabel = 2, kPriceLabel, kOkButton, kBackButton };

    static Ref<CLayerBuyCount> create(const ChallengeCounts& counts) { return makeInitialized<CLayerBuyCount>(counts); }
    bool init(const ChallengeCounts& counts);
};

}  // namespace kavo
