// Paying and earning, and what things cost.
#pragma once

#include <cstdint>
#include <span>

#include "core/data/PriceItem.h"

namespace kavo::server {

struct Account;

// Adds to a balance or to experience, stopping at the largest figure that the client can show.
void earn(std::uint32_t& balance, std::uint64_t amount);

// Each takes the amount and gives true, or changes nothing when the balance is short.
bool pay(std::uint32_t& balance, std::uint64_t amount);
// Also counts what was spent, which the spending event rewards.
bool payCrystals(Account& account, std::uint64_t amount);

std::span<const PriceItem> priceTable();
// 0 for a type that the table lacks.
std::uint32_t priceOf(PriceType type);

}  // namespace kavo::server
