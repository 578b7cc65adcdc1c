// The gifts for the days on which the player logs in, one card each. Only the first can be claimed, once a day.
#pragma once

#include "shop/gifts/GiftDialog.h"

namespace kavo {

class CLayerLoginGift : public GiftDialog {
public:
    static Ref<CLayerLoginGift> create() { return makeInitialized<CLayerLoginGift>(); }
    CLayerLoginGift() : GiftDialog(GiftKind::Login) {}
    bool init();

private:
    void SetGiftDetail();
    void OnGetClick() const { claimFirstGift(); }
};

}  // namespace kavo
