// The shop's recharge page: the VIP progress as it was when the shop opened, and the crystal packs that the store
// channel sells for real money.
#pragma once

#include "shop/store/ShopTab.h"

namespace kavo {

struct VipProgress;

class ChargeTab : public ShopTab {
public:
    enum Tag { kVipText = 85002, kVipIcon = 85003, kProgressText = 85200 };

    static Ref<ChargeTab> create(Menu* shopMenu) { return makeInitialized<ChargeTab>(shopMenu); }
    bool init(Menu* shopMenu);

private:
    void showProgress(const VipProgress& vip);
    void showVipIcon(unsigned level);
    void listPacks();
};

}  // namespace kavo
