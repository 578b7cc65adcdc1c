// Tells the player that the war-soul bag is full, and offers three ways to make room. There is no way to decline.
#pragma once

#include "shop/prompts/PurchasePrompt.h"

namespace kavo {

class CLayerBuyBagDlg : public PurchasePrompt {
public:
    static Ref<CLayerBuyBagDlg> create() { return makeInitialized<CLayerBuyBagDlg>(); }
    bool init();

private:
    // Uses war souls up as material.
    void updatelevel();
    // The main state handles the reply.
    void BuyBag();
    // Sells war souls.
    void CloseDlg();
};

}  // namespace kavo
