// The mystery (shenmi) shop: a few offers for souls or crystals, which rotate on a countdown or for a fee.
#pragma once

#include "core/data/WallCountdown.h"
#include "core/net/RequestPacer.h"
#include "shop/events/ActivityPanel.h"
#include "shop/events/EventMessages.h"

namespace kavo {

class MenuItem;
class Sprite;

class CLayerSM : public ActivityPanel {
public:
    enum Tag { kRotateButton = 1, kCountdown = 2, kBalance = 3, kOfferList = 4, kGrandRotateButton = 11 };

    static Ref<CLayerSM> create() { return makeInitialized<CLayerSM>(); }
    bool init();

    void update(float dt) override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void RefreshTime();
    void refreshList();
    Ref<Sprite> makeOfferRow(const refreshShopItem& offer);
    void showDetails(const refreshShopItem& offer);
    void OnBtnCheckClick(MenuItem* button, std::uint32_t offerId);

    void onOffers(Packet& packet);
    void onPurchase(Packet& packet);

    std::vector<refreshShopItem> m_offers;
    std::optional<WallCountdown> m_rotation;
    RequestPacer m_rotationAsked;
    WeakRef<MenuItem> m_buttonOfPurchase;
};

}  // namespace kavo
