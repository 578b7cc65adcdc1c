/*
 * Decides which cities can be reached from where, by comparing their area, ring and slot.
 * `canReach` holds the rule: below the border ring the slot of the player's city decides the ways,
 * on the border ring the neighbouring borders do, and from the centre there is no way on.
 * `CanConnect` turns two tags into cities and also rules out burned targets.
 */
#include "dragoncity/Reach.h"

#include <algorithm>

namespace kavo {
namespace {

// Of the two cities that a direction has on ring 3, each lies towards one neighbouring direction.
enum Slot : std::uint32_t { kOnlySlot, kClockwiseSlot, kCounterClockwiseSlot };

// Steps round the circle of faces: 2 gives 3, and 4 gives 4 % 4 + 1 = 1. A border area comes back
// unchanged.
std::uint32_t nextFace(std::uint32_t area) {
    return isFace(area) ? area % kFaceCount + 1 : area;
}

// A step back without going below zero: 1 gives 3 % 4 + 1 = 4, and 3 gives 5 % 4 + 1 = 2.
std::uint32_t previousFace(std::uint32_t area) {
    return isFace(area) ? (area + 2) % kFaceCount + 1 : area;
}

// The smaller face becomes the tens digit, so 4 and 1 give 14 in either order.
std::uint32_t borderOf(std::uint32_t face, std::uint32_t neighbour) {
    return std::min(face, neighbour) * 10 + std::max(face, neighbour);
}

// The roads take a tag's ring from its last three digits only; for every city that is the ring of `analyzeTag`.
constexpr CityId roadEnd(int tag) {
    const auto number = static_cast<std::uint32_t>(tag);
    return {.area = number / 10000, .ring = number % 1000 / 100, .slot = number % 10};
}

// Two borders are neighbours when they share a face. Face 1 has the borders 14 and 12, so these
// match in either order, while 12 and 34 match for no face.
bool areNeighbouringBorders(std::uint32_t first, std::uint32_t second) {
    for (std::uint32_t face = kEast; face <= kNorth; ++face) {
        const std::uint32_t before = borderOf(face, previousFace(face));
        const std::uint32_t after = borderOf(face, nextFace(face));
        if (std::minmax(first, second) == std::minmax(before, after)) return true;
    }
    return false;
}

// From area 1 with the clockwise slot, the neighbour is 2. Sideways that leaves the
// counter-clockwise cities of areas 1 and 2, and inward the cities of area 1 or of border 12.
bool leadsTowards(CityId from, CityId target, std::uint32_t neighbour, Slot facingSlot) {
    const bool sameArea = target.area == from.area;
    if (target.ring == from.ring) return target.slot == facingSlot && (sameArea || target.area == neighbour);
    return target.ring == from.ring + 1 && (sameArea || target.area == borderOf(from.area, neighbour));
}

bool leadsTo(CityId from, CityId target) {
    switch (from.slot) {
        case kOnlySlot: return target.area == from.area && (target.ring == from.ring || target.ring == from.ring + 1);
        case kClockwiseSlot: return leadsTowards(from, target, nextFace(from.area), kCounterClockwiseSlot);
        case kCounterClockwiseSlot: return leadsTowards(from, target, previousFace(from.area), kClockwiseSlot);
        default: return false;
    }
}

}  // namespace

bool isBurned(CityId city, std::uint32_t burnFace) {
    // The two digits of a border are tested separately: 12 burns with face 1 and with face 2.
    return burnFace != kNoFace && (city.area == burnFace || city.area / 10 == burnFace || city.area % 10 == burnFace);
}

bool canReach(const DragonNode& from, CityId target) {
    if (from.ring == kOffMapRing) return target.ring == kOuterRing;
    if (from.ring < kBorderRing) return leadsTo(from, target) || (!from.leader && target == from);
    if (from.ring > kBorderRing) return false;
    return target.ring == kCentreRing || target.area == from.area || areNeighbouringBorders(from.area, target.area);
}

bool CanConnect(int target, int from, std::uint32_t burnFace) {
    const CityId city = roadEnd(target);
    return target != 0 && from != 0 && !isBurned(city, burnFace) && canReach({roadEnd(from)}, city);
}

}  // namespace kavo
