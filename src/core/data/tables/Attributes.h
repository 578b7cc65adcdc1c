// The six combat attributes that heroes, monsters, equipment and lineups share, and the seven bonuses of a set.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kavo {

enum Attribute : std::size_t { kHp, kRecovery, kAttack, kMagicAttack, kDefence, kMagicDefence };
inline constexpr std::size_t kAttributeCount = 6;

// Indexed by Attribute.
using Attributes = std::array<std::uint32_t, kAttributeCount>;

// Equipment sets list their bonuses in an order of their own.
enum SetBonusKind : std::size_t {
    kSetAttack,
    kSetMagicAttack,
    kSetDefence,
    kSetMagicDefence,
    kSetHp,
    kSetRecovery,
    kSetCritical
};
inline constexpr std::size_t kSetBonusCount = 7;

// Indexed by SetBonusKind.
using SetBonus = std::array<std::int32_t, kSetBonusCount>;

}  // namespace kavo
