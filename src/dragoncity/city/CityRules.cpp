/*
 * Settles from the player's and the enemy's data alone whether a bomb may be thrown, which text
 * key names a standing and how much of the four hours is left.
 */
#include "dragoncity/city/CityRules.h"

#include <algorithm>

#include "dragoncity/Reach.h"

namespace kavo {
namespace {

constexpr std::uint32_t kLowProtectLimit = 50;

}  // namespace

std::optional<std::string_view> bombRefusal(const DragonNode& me, const EnemyInfo& enemy) {
    // The first reason that applies wins, so a low protection of 50 or more outranks the player's
    // own place.
    if (enemy.lowProtect >= kLowProtectLimit) return "low_prot_3";
    if (me.ring == kCentreRing) return "cannotchallenge_3";
    if (!canReach(me, enemy)) return "cannotchallenge_1";
    return std::nullopt;
}

std::string_view standingKey(const DragonNode& me) {
    switch (me.ring) {
        case kOffMapRing: return "dragon_no_group";
        case kBorderRing: return "dragon_group_hl";
        case kCentreRing: return "dragon_group_sl";
        default: return me.leader ? "dragon_group_sl" : "dragon_group_tl";
    }
}

// The clamp keeps the unsigned difference from wrapping: 15000 s give 0, 3600 s give 10800.
std::uint32_t occupationLeft(std::uint32_t occupiedSeconds) {
    return kOccupationSeconds - std::min(occupiedSeconds, kOccupationSeconds);
}

}  // namespace kavo
