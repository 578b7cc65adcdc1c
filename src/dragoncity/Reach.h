// Which cities a player can get at: inward or sideways, never outward.
#pragma once

#include "dragoncity/CityId.h"

namespace kavo {

// The dragon burns a direction's own cities and the two border cities that touch it.
bool isBurned(CityId city, std::uint32_t burnFace);

// The rule of bombs and challenges, which takes no notice of the burned direction. On the rings 1 to 3 a city's
// leader has nothing left to win in it.
bool canReach(const DragonNode& from, CityId target);

// The rule of the map's roads, between city tags.
bool CanConnect(int target, int from, std::uint32_t burnFace);

}  // namespace kavo
