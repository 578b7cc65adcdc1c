// Sells bombs and the shield's charges (the "second items") for dragon coins.
#pragma once

#include "dragoncity/purchase/OrderLine.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CDragonBuyItem : public LayerDlg {
public:
    enum Tag {
        kAddBomb = 2,
        kAddTenBombs = 200,
        kReduceBombs = 3,
        kBombCount = 10,
        kBombCost = 100,

        kAddSecondItem = 22,
        kAddTenSecondItems = 201,
        kReduceSecondItems = 33,
        kSecondItemCount = 11,
        kSecondItemCost = 101,

        kBuyButton = 4,
        kCloseButton = 5,
        kTotalCost = 12,
    };

    static Ref<CDragonBuyItem> create() { return makeInitialized<CDragonBuyItem>(); }
    bool init();

    // Starts a new order after a sale.
    void finish();

private:
    void showOrder();

    void onBtnAddClick(OrderLine& line, std::uint32_t more);
    void onBtnReduceClick(OrderLine& line);
    void onBtnBuyClick() const;
    static void onBtnCloseClick();

    OrderLine m_bombs{PriceType::DragonBomb, kBombCount, kBombCost};
    OrderLine m_secondItems{PriceType::DragonSecondItem, kSecondItemCount, kSecondItemCost};
};

}  // namespace kavo
