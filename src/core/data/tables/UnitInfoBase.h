// The part that describes a war soul, the same in a row of the unit table and in an owned war soul on the wire.
#pragma once

#include <array>
#include <cstdint>

#include "core/data/tables/Attributes.h"

namespace kavo {

enum Job : std::uint8_t { kJobShield, kJobSword, kJobStaff, kJobArrow };
inline constexpr int kJobCount = 4;

enum Quality : std::uint8_t { kQualityC = 1, kQualityB, kQualityA, kQualityS };

// The mark that a material card carries on its icon.
enum class CardKind : std::uint8_t { None, GreatSuccess, SuperSuccess, SmallExp, BigExp, SuperExp, Evolution };

// What a card is used for. Only a Hero may join a team.
enum class CardType : std::uint32_t { Hero, Strengthen, Advance, GreatSuccess, SuperSuccess, Gold, Exp, Evolution };

struct GrowingValue {
    std::uint32_t value = 0;
    std::uint32_t growth = 0;
};

struct UnitInfoBase {
    std::uint32_t unitId = 0;  // the row of the unit table
    std::uint8_t level = 0;    // the level cap; the level itself follows from the experience
    std::uint8_t job = 0;      // a Job, unchecked
    CardKind cardKind = CardKind::None;
    std::uint8_t quality = 0;                          // a Quality, unchecked
    std::array<GrowingValue, kAttributeCount> attr{};  // indexed by Attribute
    std::uint32_t critical = 0;
    std::array<std::uint32_t, 7> reserved1{};
    std::uint32_t strengthen = 0;
    std::uint32_t advance = 0;
    std::uint32_t reserved2 = 0;
    std::int32_t wakeSeconds = 0;
    CardType cardType = CardType::Hero;
    std::uint32_t sellPrice = 0;
    std::array<std::uint32_t, 2> reserved3{};

    // The six attributes without their growth.
    constexpr Attributes values() const {
        Attributes result{};
        for (std::size_t i = 0; i < kAttributeCount; ++i) result[i] = attr[i].value;
        return result;
    }
};
static_assert(sizeof(UnitInfoBase) == 120);

}  // namespace kavo
