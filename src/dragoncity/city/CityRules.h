// The rules behind the city window: who may be bombed, what a player's place is called and how long it is held.
#pragma once

#include <optional>
#include <string_view>

#include "dragoncity/DragonMessages.h"

namespace kavo {

inline constexpr std::uint32_t kOccupationSeconds = 4 * 3600;

// The text key that says why a bomb cannot be thrown at the enemy, if it cannot.
std::optional<std::string_view> bombRefusal(const DragonNode& me, const EnemyInfo& enemy);

// The text key of a player's standing in their city.
std::string_view standingKey(const DragonNode& me);

std::uint32_t occupationLeft(std::uint32_t occupiedSeconds);

}  // namespace kavo
