/*
 * Keeps one order line and changes its count only through setCount(), so the labels follow each
 * tap. Buying sends the count to the server and leaves the order standing until finish() clears
 * it.
 */
#include "dragoncity/purchase/CDragonBuyDragonCoin.h"

#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "dragoncity/CDragonMain.h"
#include "ui/circlescene.h"
#include "ui/layout/Buttons.h"

namespace kavo {

bool CDragonBuyDragonCoin::init() {
    buildScreen({.file = "dragon/buy/buy_dragonCoin.xml",
                 .animLayer = "BuyDragonCoin",
                 .menuZ = 3,
                 .background = kWindowBackground});
    setShieldRect(kDesignRect);

    const auto bind = [this](Tag tag, TapHandler handler) {
        bindButton(this, tag, std::move(handler), sound::kCancel);
    };
    bind(kAddOne, [this] { onBtnAddClick(1); });
    bind(kAddTen, [this] { onBtnAddClick(10); });
    bind(kReduce, [this] { onBtnReduceClick(); });
    bind(kBuyButton, [this] { onBtnBuyClick(); });
    bind(kCloseButton, onBtnCloseClick);
    // Fills the labels for the first time, so it has to follow buildScreen().
    setCount(0);
    return true;
}

void CDragonBuyDragonCoin::finish() {
    setCount(0);
    sendRequest(msg::Money);
    g_pDragonMain->refreshCrystal();
}

void CDragonBuyDragonCoin::setCount(std::uint32_t count) {
    m_coins.count = count;
    m_coins.show(*this);
}

void CDragonBuyDragonCoin::onBtnAddClick(std::uint32_t more) {
    setCount(m_coins.count + more);
}

void CDragonBuyDragonCoin::onBtnReduceClick() {
    // The count is unsigned, so going below 0 would wrap to 4294967295.
    if (m_coins.count > 0) setCount(m_coins.count - 1);
}

void CDragonBuyDragonCoin::onBtnBuyClick() const {
    // Without any crystals the window gives way to the screen that ShowGotoChongzhi() opens.
    // Otherwise an order of 0 coins sends nothing.
    if (g_pMyInfo->crystals == 0) {
        showTip("unit_no_money");
        g_pDragonMain->removeBuyDragonCoinUI();
        circlescene::ShowGotoChongzhi("shuijin");
    } else if (m_coins.count > 0) {
        sendWithCircle(buyDragonCoinsRequest(m_coins.count));
    }
}

void CDragonBuyDragonCoin::onBtnCloseClick() {
    g_pDragonMain->removeBuyDragonCoinUI();
}

}  // namespace kavo
