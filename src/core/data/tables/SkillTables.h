// The tables of skills, which heroes and monsters share, and of the summon beasts that lend one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kavo {

enum class SkillEffect : std::int32_t {
    MaxHpUp = 0,
    RecoveryUp = 1,
    Heal = 2,
    AttackUp = 3,
    MagicAttackUp = 4,
    DefenceUp = 5,
    MagicDefenceUp = 6,
    FixedDamage = 7,
    NormalAttack = 8,
    MagicAttack = 9,
    // Six ways to lose control. Only Stun reports the rounds it has left.
    Sleep = 10,
    Stun = 11,
    Freeze = 12,
    Petrify = 13,
    Bind = 14,
    Charm = 15,
    Immunity = 16,
    // Damage over time.
    Poison = 17,
    Burn = 18,
    Cleanse = 19,
    StealHp = 20,
    StealRecovery = 21,
    StealAttack = 22,
    StealMagicAttack = 23,
    StealDefence = 24,
    StealMagicDefence = 25,
    AnimatedDamage = 26,
    AttackByActionPoints = 27,
    PartyHpBonus = 28,
    IgnoreDefence = 29,
    MergeDamage = 30,
    AttackByHp = 31,
    PeriodicBlow = 32,
    // These outlast the fight, and stack.
    LastingMaxHpUp = 33,
    LastingRecoveryUp = 34,
    LastingAttackUp = 35,
    LastingMagicAttackUp = 36,
    LastingDefenceUp = 37,
    LastingMagicDefenceUp = 38,
    BlockEnemy = 39,
};

enum class DamageKind : std::int32_t { None = 0, Fixed = 7, Normal = 8, Magic = 9 };

enum class SkillGrade : std::uint8_t { S, A, B, C };

struct SkillInfo {
    std::int32_t id = 0;
    std::string name;
    SkillGrade grade{};
    std::int32_t actionPoints = 0;  // what an active skill costs, or what a passive one grants
    std::int32_t trigger = 0;
    std::int32_t triggerParam = 0;
    std::int32_t chance = 0;  // percent
    SkillEffect effect{};
    DamageKind damageKind{};
    std::int32_t duration = 0;   // rounds
    std::int32_t isPercent = 0;  // the value is a percentage of an attribute
    std::int32_t value = 0;
    std::int32_t wholeParty = 0;  // when 1
    std::int32_t growth = 0;      // of the value, per level of a summon beast
    std::string description;      // a format; see GetSkillDescriptionById
    std::uint8_t stealSide = 0;   // 1 on the copy that the victim of a steal carries
};

struct SummonInfo {
    std::uint32_t id = 0;
    std::string name;
    std::uint8_t type = 0;  // 0 or 1; selects the experience table
    std::uint8_t energy = 0;
    std::uint32_t skillId = 0;
    std::string description;  // a format that takes the skill's value
};

extern const std::vector<SkillInfo>& g_vskillinfo;
// No server publishes this table, so it stays empty.
extern const std::vector<SummonInfo>& g_vsummoninfo;

const SkillInfo* GetSkillById(int id);
// The description with the skill's value and duration filled in; empty for an unknown skill.
std::string GetSkillDescriptionById(int id);

const SummonInfo* GetSummon(int id);

}  // namespace kavo
