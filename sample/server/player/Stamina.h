// Stamina, which grows back with time until it is full. Gifts and purchases may take it higher.
#pragma once

#include <cstdint>

namespace kavo::server {

struct Account;

inline constexpr std::int64_t kSecondsPerStamina = 360;

// Adds the points that have grown by `now`; true when there were any. The functions below do this first.
bool regainStamina(Account& account, std::int64_t now);

// False, with nothing taken, when there is not enough.
bool spendStamina(Account& account, std::uint32_t amount, std::int64_t now);
void grantStamina(Account& account, std::uint64_t amount, std::int64_t now);

// 0 while stamina is full.
std::uint32_t secondsToNextStamina(Account& account, std::int64_t now);

}  // namespace kavo::server
