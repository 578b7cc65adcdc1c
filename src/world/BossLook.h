// How the stage screens present the boss of a map.
#pragma once

#include <cstdint>
#include <string>

namespace kavo {

// Empty when the monster or its resource record is unknown.
std::string bossIconPicture(std::uint32_t monsterId);

// The hint on how to fight a monster of that type; empty for an unknown type.
std::string bossTypeText(std::uint32_t monsterId);

}  // namespace kavo
