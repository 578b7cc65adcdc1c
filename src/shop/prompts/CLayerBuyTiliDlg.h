// Offers to buy a full load of stamina ("tili"). The main state handles the reply.
#pragma once

#include "shop/prompts/PurchasePrompt.h"

namespace kavo {

class CLayerBuyTiliDlg : public PurchasePrompt {
public:
    static Ref<CLayerBuyTiliDlg> create() { return makeInitialized<CLayerBuyTiliDlg>(); }
    bool init();

private:
    void BuyTili();
};

}  // namespace kavo
