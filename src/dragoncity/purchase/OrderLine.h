// One line of a purchase window: how many of a thing the player has chosen, and what they cost.
#pragma once

#include <cstdint>
#include <optional>

#include "core/data/PriceItem.h"

namespace kavo {

class Node;

struct OrderLine {
    PriceType priceType{};
    int countLabel = 0;
    int costLabel = 0;
    std::uint32_t count = 0;

    // Nothing when the server has named no price.
    std::optional<std::int64_t> cost() const;
    void show(Node& window) const;
};

// An unknown cost leaves the label empty.
void showCost(Node& window, int label, std::optional<std::int64_t> cost);

}  // namespace kavo
