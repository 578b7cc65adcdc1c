// One war soul (hero) that a player owns. The record has the same layout in memory and on the wire.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/data/tables/UnitInfoBase.h"

namespace kavo {

inline constexpr std::uint32_t kTeamSize = 4;

struct ObjectUnitInfo {
    // The `teamSlot` of a war soul that has not woken yet: it is neither in the team nor free to join it.
    static constexpr std::uint32_t kAsleep = 5000;

    std::uint32_t uid = 0;  // unique among the owner's war souls
    UnitInfoBase base{};    // `base.level` is the level cap; the level itself follows from `exp`
    std::uint32_t exp = 0;
    std::uint32_t evolveExp = 0;
    std::uint32_t reserved1 = 0;
    std::uint32_t teamSlot = 0;  // 1 to 4 in the battle team, else 0 or kAsleep
    std::uint32_t skillId = 0;   // the active skill
    std::uint32_t reserved2 = 0;
    std::uint32_t skillId2 = 0;  // the passive skill

    bool inTeam() const { return teamSlot >= 1 && teamSlot <= kTeamSize; }
    bool asleep() const { return teamSlot == kAsleep; }
};
static_assert(sizeof(ObjectUnitInfo) == 152);
static_assert(offsetof(ObjectUnitInfo, exp) == 124 && offsetof(ObjectUnitInfo, teamSlot) == 136);

// The default order of the roster: by team slot, highest first.
inline bool objcompare(const ObjectUnitInfo& a, const ObjectUnitInfo& b) {
    return a.teamSlot > b.teamSlot;
}

}  // namespace kavo
