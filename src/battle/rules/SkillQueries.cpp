#include "battle/rules/SkillQueries.h"

#include "battle/rules/SkillEffectKinds.h"

namespace kavo {
namespace {

std::uint32_t skillIdOf(const BattleHero* hero, bool active) {
    if (!hero || !hero->unit) return 0;
    return active ? hero->unit->skillId : hero->unit->skillId2;
}

std::uint32_t skillIdOf(const BattleEnemy* enemy) {
    return enemy ? enemy->skillId : 0;
}

const SkillInfo* findSkill(std::uint32_t id) {
    return id == 0 ? nullptr : GetSkillById(static_cast<int>(id));
}

}  // namespace

const SkillInfo* heroSkill(const BattleHero* hero, bool active) {
    return findSkill(skillIdOf(hero, active));
}

const SkillInfo* enemySkill(const BattleEnemy* enemy) {
    return findSkill(skillIdOf(enemy));
}

bool HaveSkill(const BattleHero* hero, bool active) {
    return heroSkill(hero, active) != nullptr;
}

bool HaveEnemySkill(const BattleEnemy* enemy) {
    return enemySkill(enemy) != nullptr;
}

int GetSkillTriggerType(const BattleHero* hero) {
    const SkillInfo* skill = heroSkill(hero, false);
    return skill ? skill->trigger : 0;
}

int GetEnemySkillTriggerType(const BattleEnemy* enemy) {
    const SkillInfo* skill = enemySkill(enemy);
    return skill ? skill->trigger : 0;
}

bool IsSkill2Enemy(std::uint32_t skillId) {
    const SkillInfo* skill = findSkill(skillId);
    if (!skill) return false;
    const SkillEffect effect = skill->effect;
    return isBetween(effect, SkillEffect::FixedDamage, SkillEffect::MagicAttack) || isAffliction(effect) ||
           isBetween(effect, SkillEffect::StealHp, SkillEffect::MergeDamage) || effect == SkillEffect::PeriodicBlow;
}

bool IsSkill2Enemy(const BattleHero* hero, bool active) {
    return IsSkill2Enemy(skillIdOf(hero, active));
}

bool IsEnemySkill2Enemy(const BattleEnemy* enemy) {
    return IsSkill2Enemy(skillIdOf(enemy));
}

bool IsSkill2Team(std::uint32_t skillId) {
    const SkillInfo* skill = findSkill(skillId);
    return skill && skill->wholeParty == 1;
}

bool IsSkillAnim(std::uint32_t skillId) {
    const SkillInfo* skill = findSkill(skillId);
    return skill && (isBetween(skill->effect, SkillEffect::FixedDamage, SkillEffect::Stun) ||
                     skill->effect == SkillEffect::AnimatedDamage);
}

bool IsSkillAnim(const BattleHero* hero, bool active) {
    return IsSkillAnim(skillIdOf(hero, active));
}

bool IsNeedAnim(std::uint32_t skillId) {
    const SkillInfo* skill = findSkill(skillId);
    return skill && !stolenAttribute(skill->effect);
}

bool IsNeedAnim(const BattleHero* hero) {
    return IsNeedAnim(skillIdOf(hero, false));
}

bool IsEnemyNeedAnim(const BattleEnemy* enemy) {
    return IsNeedAnim(skillIdOf(enemy));
}

int GetMagicAp(const BattleHero* hero) {
    const SkillInfo* skill = heroSkill(hero, true);
    return skill ? skill->actionPoints : 0;
}

int IsSkillAddAp(const BattleHero* hero) {
    const SkillInfo* skill = heroSkill(hero, false);
    return skill && skill->trigger == kTriggerOnCombo ? skill->actionPoints : 0;
}

bool HaveSkillTime(const BattleHero* hero) {
    const SkillInfo* skill = heroSkill(hero, true);
    return !skill || skill->trigger != kTriggerLimitedUses || hero->activeSkillUses < skill->triggerParam;
}

int IsTeamHpBuff(const BattleHero* hero) {
    const SkillInfo* skill = heroSkill(hero, false);
    return skill && skill->effect == SkillEffect::PartyHpBonus ? skill->value : 100;
}

bool IsEnemySkillBKB(const BattleEnemy* enemy) {
    const SkillInfo* skill = enemySkill(enemy);
    return skill && skill->effect == SkillEffect::Immunity;
}

}  // namespace kavo
