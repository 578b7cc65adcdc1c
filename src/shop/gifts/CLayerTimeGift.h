// The gift that the player earns by staying online until its countdown ends.
#pragma once

#include "shop/gifts/GiftDialog.h"

namespace kavo {

class Label;
class MenuItem;

class CLayerTimeGift : public GiftDialog {
public:
    static constexpr int kClaimButton = 2;

    static Ref<CLayerTimeGift> create() { return makeInitialized<CLayerTimeGift>(); }
    CLayerTimeGift() : GiftDialog(GiftKind::Online) {}
    bool init();

    void update(float dt) override;

private:
    void SetGiftDetail();
    void GetBonus() const { claimFirstGift(); }

    MenuItem* m_claimButton = nullptr;
    Label* m_countdown = nullptr;
};

}  // namespace kavo
