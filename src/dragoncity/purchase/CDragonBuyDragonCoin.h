// Sells dragon coins for crystals.
#pragma once

#include "dragoncity/purchase/OrderLine.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CDragonBuyDragonCoin : public LayerDlg {
public:
    enum Tag { kAddOne = 2, kAddTen = 22, kReduce = 3, kBuyButton = 4, kCloseButton = 5, kCount = 10, kCost = 11 };

    static Ref<CDragonBuyDragonCoin> create() { return makeInitialized<CDragonBuyDragonCoin>(); }
    bool init();

    // Starts a new order after a sale, and asks what it has left of the player's crystals.
    void finish();

private:
    void setCount(std::uint32_t count);

    void onBtnAddClick(std::uint32_t more);
    void onBtnReduceClick();
    void onBtnBuyClick() const;
    static void onBtnCloseClick();

    OrderLine m_coins{PriceType::DragonCoin, kCount, kCost};
};

}  // namespace kavo
