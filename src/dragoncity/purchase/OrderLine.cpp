/*
 * Looks up an order line's unit price, multiplies it by the count and writes both results into the
 * window's labels.
 */
#include "dragoncity/purchase/OrderLine.h"

#include "core/data/CGameInfo.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {

std::optional<std::int64_t> OrderLine::cost() const {
    const PriceItem* item = g_pGameInfo->GetPriceByType(priceType);
    if (!item) return std::nullopt;
    // Widened before multiplying: 3000000 pieces at 2000 make 6000000000, too much for 32 bits.
    return std::int64_t{count} * item->price;
}

void OrderLine::show(Node& window) const {
    setNumberText(window, countLabel, count);
    showCost(window, costLabel, cost());
}

void showCost(Node& window, int label, std::optional<std::int64_t> cost) {
    setText(window, label, cost ? std::to_string(*cost) : "");
}

}  // namespace kavo
