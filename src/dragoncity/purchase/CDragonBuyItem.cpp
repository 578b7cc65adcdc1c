/*
 * Keeps two order lines, bombs and second items, that share one total and one buy button. The add
 * and reduce handlers take the line they change as an argument, and showOrder() then redraws both
 * lines and the total. Buying hands both counts to g_pDragonMain, and they stay on screen until
 * finish() clears them.
 */
#include "dragoncity/purchase/CDragonBuyItem.h"

#include "dragoncity/CDragonMain.h"
#include "dragoncity/city/CDragonCityUI.h"
#include "ui/circlescene.h"
#include "ui/layout/Buttons.h"

namespace kavo {

bool CDragonBuyItem::init() {
    buildScreen(
        {.file = "dragon/buy/buy_item.xml", .animLayer = "DragonBuyItem", .menuZ = 3, .background = kWindowBackground});
    setShieldRect(kDesignRect);

    const auto bind = [this](Tag tag, TapHandler handler) {
        bindButton(this, tag, std::move(handler), sound::kCancel);
    };
    bind(kAddBomb, [this] { onBtnAddClick(m_bombs, 1); });
    bind(kAddTenBombs, [this] { onBtnAddClick(m_bombs, 10); });
    bind(kReduceBombs, [this] { onBtnReduceClick(m_bombs); });
    bind(kAddSecondItem, [this] { onBtnAddClick(m_secondItems, 1); });
    bind(kAddTenSecondItems, [this] { onBtnAddClick(m_secondItems, 10); });
    bind(kReduceSecondItems, [this] { onBtnReduceClick(m_secondItems); });
    bind(kBuyButton, [this] { onBtnBuyClick(); });
    bind(kCloseButton, onBtnCloseClick);
    showOrder();
    return true;
}

void CDragonBuyItem::finish() {
    m_bombs.count = m_secondItems.count = 0;
    showOrder();
}

void CDragonBuyItem::showOrder() {
    m_bombs.show(*this);
    m_secondItems.show(*this);
    const auto bombs = m_bombs.cost();
    const auto secondItems = m_secondItems.cost();
    // The total needs both prices, even if one count is 0, and stays blank otherwise. With 3 bombs
    // at 20 and 2 second items at 50 it shows 60 + 100 = 160.
    showCost(*this, kTotalCost, bombs && secondItems ? std::optional(*bombs + *secondItems) : std::nullopt);
}

void CDragonBuyItem::onBtnAddClick(OrderLine& line, std::uint32_t more) {
    line.count += more;
    showOrder();
}

void CDragonBuyItem::onBtnReduceClick(OrderLine& line) {
    // Keeps the unsigned count from wrapping below 0.
    if (line.count == 0) return;
    --line.count;
    showOrder();
}

void CDragonBuyItem::onBtnBuyClick() const {
    if (g_pDragonMain->myInfo().dragonCoins == 0) {
        g_pDragonMain->offerCoinsForItems();
    } else if (m_bombs.count > 0 || m_secondItems.count > 0) {
        g_pDragonMain->buyItems({m_bombs.count, m_secondItems.count});
    }
}

void CDragonBuyItem::onBtnCloseClick() {
    g_pDragonMain->removeDragonBuyItemUI();
    // The city window may not be open, hence the test.
    if (CDragonCityUI* city = g_pDragonMain->windows().cityUI.get()) city->refreshMyState();
}

}  // namespace kavo
