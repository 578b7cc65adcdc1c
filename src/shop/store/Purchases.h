// Buying an entry of the shop's list, and what the reply means for the player's own data.
#pragma once

#include <cstdint>

namespace kavo {

struct Item;

// Sends the request, or tells the player which VIP level it takes.
void OnBtnBuyClick(std::uint32_t id);

// The server reports only that the item was bought. This books the price and any gold, and asks for whatever else
// has changed.
void settlePurchase(const Item& item);

}  // namespace kavo
