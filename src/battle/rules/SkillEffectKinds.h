// The families that skill effects fall into.
#pragma once

#include <optional>

#include "core/data/tables/Attributes.h"
#include "core/data/tables/SkillTables.h"

namespace kavo {

constexpr bool isBetween(SkillEffect effect, SkillEffect first, SkillEffect last) {
    return effect >= first && effect <= last;
}

constexpr bool isControl(SkillEffect effect) {
    return isBetween(effect, SkillEffect::Sleep, SkillEffect::Charm);
}

constexpr bool isDamageOverTime(SkillEffect effect) {
    return effect == SkillEffect::Poison || effect == SkillEffect::Burn;
}

constexpr bool isAffliction(SkillEffect effect) {
    return isControl(effect) || isDamageOverTime(effect);
}

constexpr bool isLasting(SkillEffect effect) {
    return isBetween(effect, SkillEffect::LastingMaxHpUp, SkillEffect::LastingMagicDefenceUp);
}

// Changes life when it fires and leaves no state behind.
constexpr bool isLifeGain(SkillEffect effect) {
    return effect == SkillEffect::MaxHpUp || effect == SkillEffect::LastingMaxHpUp || effect == SkillEffect::Heal;
}

// A new state of this kind joins those of the same kind instead of merging with them.
constexpr bool stacks(SkillEffect effect) {
    return isBetween(effect, SkillEffect::StealRecovery, SkillEffect::StealMagicDefence) ||
           isBetween(effect, SkillEffect::LastingRecoveryUp, SkillEffect::LastingMagicDefenceUp);
}

// The steals and the lasting raises each come in the order of the attributes.
constexpr std::optional<Attribute> attributeFrom(SkillEffect effect, SkillEffect first, SkillEffect last) {
    if (!isBetween(effect, first, last)) return std::nullopt;
    return static_cast<Attribute>(static_cast<int>(effect) - static_cast<int>(first));
}

constexpr std::optional<Attribute> stolenAttribute(SkillEffect effect) {
    return attributeFrom(effect, SkillEffect::StealHp, SkillEffect::StealMagicDefence);
}

constexpr std::optional<Attribute> raisedAttribute(SkillEffect effect) {
    switch (effect) {
        case SkillEffect::MaxHpUp: return kHp;
        case SkillEffect::RecoveryUp: return kRecovery;
        case SkillEffect::AttackUp: return kAttack;
        case SkillEffect::MagicAttackUp: return kMagicAttack;
        case SkillEffect::DefenceUp: return kDefence;
        case SkillEffect::MagicDefenceUp: return kMagicDefence;
        default: return attributeFrom(effect, SkillEffect::LastingMaxHpUp, SkillEffect::LastingMagicDefenceUp);
    }
}

}  // namespace kavo
