// The shop's recharge page: the player's VIP progress, and the crystal packs that the store channel sells for real
// money.
#pragma once

#include "shop/store/ShopTab.h"

namespace kavo {

struct VipProgress;

class ChargeTab : public ShopTab {
public:
    enum Tag { kVipText = 85002, kVipIcon = 85003, kProgressText = 85200 };

    static Ref<ChargeTab> create(Menu* shopMenu) { return makeInitialized<ChargeTab>(shopMenu); }
    bool init(Menu* shopMenu);
    // Shows the player's VIP level and recharge total again, after the server has confirmed a payment.
    void refreshVip();

private:
    void showProgress(const VipProgress& vip);
    void addVipIconShine(unsigned level);
    void listPacks();

    Sprite* m_progressBar = nullptr;
    Sprite* m_vipIconShine = nullptr;
};

}  // namespace kavo
