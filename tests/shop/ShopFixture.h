// The veteran in the main state, with the ways into the shop's tabs.
#pragma once

#include "shop/CLayerShop.h"
#include "support/MainTest.h"

namespace kavo::test {

class ShopFixture : public MainTest {
protected:
    static constexpr const char* kBuyPicture = "shop/store_buy.png";

    static Query tabBox(CLayerShop::Tab tab) { return button(CLayerShop::kFirstTabBox + int{tab}); }
    // An item's buy button has the item's id as its tag, a stamina pack's the amount, a crystal pack's its index.
    static Query buyButton(int tag) { return button(kBuyPicture).with(button(tag)); }

    void openTab(CLayerShop::Tab tab) {
        if (!mainScreen<CLayerShop>()) tapBar(LAYER_SHOP);
        tap(tabBox(tab));
    }

    void scrollAndTap(const Query& query) {
        scrollTo(query);
        tap(query);
    }
};

}  // namespace kavo::test
