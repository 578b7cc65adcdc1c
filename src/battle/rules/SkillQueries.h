// Questions that the skill table alone answers. A missing figure, record or skill gives false or 0.
#pragma once

#include <cstdint>

#include "battle/rules/Combatants.h"
#include "core/data/tables/SkillTables.h"

namespace kavo {

enum SkillTrigger : int {
    kTriggerOnAttack = 0,
    kTriggerOnCombo = 1,  // a hero's run of cards is at least the parameter
    kTriggerEveryNthTurn = 2,
    kTriggerOnDefeat = 5,  // its own side is beaten
    kTriggerOnKill = 6,
    kTriggerLimitedUses = 7,  // an active skill that can be cast only as often as the parameter says
};

const SkillInfo* heroSkill(const BattleHero* hero, bool active);
const SkillInfo* enemySkill(const BattleEnemy* enemy);

bool HaveSkill(const BattleHero* hero, bool active);
bool HaveEnemySkill(const BattleEnemy* enemy);
int GetSkillTriggerType(const BattleHero* hero);
int GetEnemySkillTriggerType(const BattleEnemy* enemy);

// The effect lands on the opposing side.
bool IsSkill2Enemy(std::uint32_t skillId);
bool IsSkill2Enemy(const BattleHero* hero, bool active);
bool IsEnemySkill2Enemy(const BattleEnemy* enemy);
bool IsSkill2Team(std::uint32_t skillId);
// The skill is played with the figure's skill movements in place of the general magic ones.
bool IsSkillAnim(std::uint32_t skillId);
bool IsSkillAnim(const BattleHero* hero, bool active);
// The skill is cast with an animation at all, which steals are not. For a hero, its passive skill.
bool IsNeedAnim(std::uint32_t skillId);
bool IsNeedAnim(const BattleHero* hero);
bool IsEnemyNeedAnim(const BattleEnemy* enemy);

// What the active skill costs, and the action points that the passive one grants.
int GetMagicAp(const BattleHero* hero);
int IsSkillAddAp(const BattleHero* hero);
// The active skill has uses left.
bool HaveSkillTime(const BattleHero* hero);
// The percentage to which the hero's passive skill brings the party's life; 100 without such a skill.
int IsTeamHpBuff(const BattleHero* hero);
// The enemy's skill is an immunity.
bool IsEnemySkillBKB(const BattleEnemy* enemy);

}  // namespace kavo
