// Places in the dragon city, whose 21 cities lie in four directions around a centre.
#pragma once

#include <cstdint>

namespace kavo {

// The directions ("faces"), clockwise. Each is also the code of its area.
enum Face : std::uint32_t { kNoFace, kEast, kSouth, kWest, kNorth };
inline constexpr std::uint32_t kFaceCount = 4;

// Rings count from the edge of the map inward.
inline constexpr std::uint32_t kOffMapRing = 0;
inline constexpr std::uint32_t kOuterRing = 1;
inline constexpr std::uint32_t kBorderRing = 4;
inline constexpr std::uint32_t kCentreRing = 5;

struct CityId {
    // A direction; both neighbouring directions (12, 23, 34, 14) on the border ring; 0 for the centre.
    std::uint32_t area = 0;
    std::uint32_t ring = 0;
    // 1 or 2 for the two cities that each direction has on ring 3, else 0.
    std::uint32_t slot = 0;

    bool operator==(const CityId&) const = default;
};

// Where a player stands.
struct DragonNode : CityId {
    std::uint32_t subPosition = 0;  // means something to the server only
    std::uint32_t leader = 0;       // not 0 for the player who leads the city
};

// A city as one number, which is also the tag of its button. 0 is no position.
constexpr int createTag(CityId city) {
    return static_cast<int>(city.area * 10000 + city.ring * 100 + city.slot);
}

constexpr CityId analyzeTag(int tag) {
    const auto number = static_cast<std::uint32_t>(tag);
    return {.area = number / 10000, .ring = number % 10000 / 100, .slot = number % 10};
}

constexpr bool isFace(std::uint32_t value) {
    return value >= kEast && value <= kNorth;
}

}  // namespace kavo
