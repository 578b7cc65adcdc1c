// One skill being carried out, by a hero or by the enemy: its damage, its states and what it does to life.
#pragma once

#include "battle/rules/FightState.h"

namespace kavo {

class SkillCast {
public:
    // `changes` receives the amounts that the screen shows; entries that the skill does not touch are left alone.
    SkillCast(FightState& fight, const SkillInfo& skill, const Party& party, BattleEnemy& enemy, StealValue& changes)
        : m_fight(fight), m_skill(skill), m_party(party), m_enemy(enemy), m_changes(changes) {}

    DamageValue byHero(std::size_t caster);
    DamageValue byEnemy();

private:
    DamageValue heroBlow(std::size_t caster, DamageKind kind, bool isPercent);
    void stealEnemyLife(std::size_t caster);
    void blessHero(std::size_t caster, std::size_t slot);
    void noteBlessing(std::size_t caster, std::size_t slot);
    void raisePartyLife(std::size_t slot);

    DamageValue enemyBlow(DamageKind kind);
    void stealPartyLife();
    void stealFromHeroes(Attribute attribute);
    void blessEnemy();
    void raiseEnemyLife();

    DamageValue fixedBlow() const;
    // False when the carrier of `states` is immune.
    bool afflict(SkillStates& states, Side side);
    void addProtection(SkillStates& states, Side side);

    FightState& m_fight;
    const SkillInfo& m_skill;
    const Party& m_party;
    BattleEnemy& m_enemy;
    StealValue& m_changes;
};

}  // namespace kavo
