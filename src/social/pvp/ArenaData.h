// One step of a fight between two players, as the server has decided it.
#pragma once

#include <array>
#include <cstdint>

#include "core/data/tables/Attributes.h"

namespace kavo {

enum ArenaSide : std::uint8_t { kMySide, kEnemySide };
inline constexpr ArenaSide kArenaSides[]{kMySide, kEnemySide};

constexpr ArenaSide opposite(ArenaSide side) {
    return side == kMySide ? kEnemySide : kMySide;
}

struct ArenaData {
    // Any other value plays no action, like `None`.
    enum class Kind : std::uint8_t { Attack, PassiveSkill, ChargedSkill, None, AllOut };
    static constexpr std::uint8_t kFinalRound = 2;

    using Buffs = std::array<std::int32_t, kAttributeCount>;

    // A step that has no actor and no target, and in which nobody falls.
    static constexpr ArenaData closing(std::uint8_t round, Kind kind) {
        return {.round = round, .kind = kind, .actorIsMine = 1, .actorHp = 1, .targetHp = 1};
    }

    ArenaSide actorSide() const { return actorIsMine ? kMySide : kEnemySide; }
    ArenaSide targetSide() const { return opposite(actorSide()); }

    std::uint8_t round = 0;
    bool critical = false;
    Kind kind = Kind::None;
    std::uint8_t actorIsMine = 0;

    // Slots count from 0. Hit points and states are those after the step, and a unit with no hit points falls.
    std::uint8_t actorSlot = 0;
    std::uint32_t actorMaxHp = 0;
    std::uint32_t actorHp = 0;
    std::uint8_t targetSlot = 0;
    std::uint32_t targetMaxHp = 0;
    std::uint32_t targetHp = 0;
    std::uint32_t damage1 = 0;
    std::uint32_t damage2 = 0;
    // From bit 0: loss of control, poison, fire, defence mode. The lowest bit that is set counts.
    std::uint32_t actorStates = 0;
    std::uint32_t targetStates = 0;
    // What each gains or loses in this step.
    Buffs actorBuffs{};
    Buffs targetBuffs{};
};

}  // namespace kavo
