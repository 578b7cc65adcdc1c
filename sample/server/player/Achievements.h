// The figure that stands for what a player has achieved.
#pragma once

#include <cstdint>

namespace kavo::server {

struct Account;

// The points of the achievements that the player has reached, collected or not.
std::uint32_t achievementPoints(Account& account);

}  // namespace kavo::server
