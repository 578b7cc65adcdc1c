// The requests of the summon-beast screens, and the reply that they apply themselves.
#pragma once

#include <cstdint>
#include <optional>

namespace kavo {

class Packet;

// The feed code for the whole stock. One mushroom is its kind plus one.
inline constexpr std::uint8_t kFeedEverything = 0;

struct BeastFed {
    std::uint32_t beastId = 0;
    std::uint32_t exp = 0;  // in all
    std::uint8_t feedCode = 0;
};

Packet beastCapacityRequest(std::uint8_t capacityWanted);
Packet feedBeastRequest(std::uint32_t beastId, std::uint8_t feedCode);

// None when the reply is cut short.
std::optional<BeastFed> readBeastFed(Packet& packet);

}  // namespace kavo
