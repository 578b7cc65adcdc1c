/*
 * Runs the enemy's turn from its attack to the report that it has ended. callback_enemyAttack aims
 * the damage, starts the movement and may then resolve a skill, whose damage waits in
 * m_pendingSkill. The figure's events land the hit. At the end of the attack a waiting skill
 * starts a second movement; when none waits and all figures are idle, the screen is told that the
 * attack is over. The skill methods use m_pCurEnemy directly, so an enemy must be set before they
 * are called.
 */
#include "battle/fight/EnemyActions.h"

#include "battle/display/BuffNumbers.h"
#include "battle/display/LifeBars.h"
#include "battle/display/ShieldDisplay.h"
#include "battle/fight/EnemyCountdown.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtEffect.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/road/RoadHud.h"
#include "battle/road/RoadObjects.h"
#include "battle/rules/CSkillSystem.h"
#include "ui/auto_play_audio.h"

namespace kavo {

void EnemyActions::callback_enemyAttack() {
    CAvtEnemy* enemy = screen().m_pCurEnemy;
    if (!enemy) return;

    ++m_nEnemyAttackCount;
    // A skill left waiting from an earlier attack must not follow this one.
    m_pendingSkill.reset();
    strike(g_pSkillSystem->DoAttackDamage(enemy, part<Heroes>().party()));
    if (HaveEnemySkill(enemy)) testSkill();

    if (enemy == part<RoadObjects>().currentBoss() && !part<ShieldDisplay>().isDomeShown()) {
        part<RoadHud>().showBossAttacks(++m_nBossAttackCount);
    }
}

void EnemyActions::strike(const DamageValue& damage) {
    CAvtEnemy& enemy = *screen().m_pCurEnemy;
    enemy.playAttack(part<Heroes>().asTargets());
    enemy.effects->playAttackEffect(0);
    part<Damage>().aimAtParty(damage);
}

void EnemyActions::castSkill() {
    trigger_enemySkill();
    trigger_enemySkillActive();
}

// An on-attack skill either waits for a movement of its own after the attack or is resolved at
// once, beside it. For the every-nth kind, the count already includes the current attack, so an
// enemy's first attack passes 1.
void EnemyActions::testSkill() {
    const CAvtEnemy* enemy = screen().m_pCurEnemy;
    const int trigger = GetEnemySkillTriggerType(enemy);
    if (trigger == kTriggerOnAttack && g_pSkillSystem->IsEnemySkillTrigger(enemy, 0)) {
        if (IsEnemyNeedAnim(enemy)) {
            trigger_enemySkill();
        } else {
            resolveAtOnce();
        }
    } else if (trigger == kTriggerEveryNthTurn && g_pSkillSystem->IsEnemySkillTrigger(enemy, m_nEnemyAttackCount)) {
        trigger_enemySkill();
    }
}

void EnemyActions::resolveAtOnce() {
    CAvtEnemy& enemy = *screen().m_pCurEnemy;
    // Read before DoSkill, which may change it; followSkill needs the old value to run the bar
    // from.
    const int lifeBefore = state().life.hp;
    StealValue losses{};
    g_pSkillSystem->DoSkill(&enemy, part<Heroes>().party(), losses);

    enemy.showEnemySkillNameCutIn();
    enemy.effects->playReadyEffect();
    part<BuffNumbers>().showEnemySteal(losses);
    part<LifeBars>().followSkill(lifeBefore);
    if (g_pSkillSystem->IsEnemyHpMaxHpChanged()) part<LifeBars>().refresh_enemyLifeBar_Normal();
}

// Resolves the skill now but only stores its damage, which trigger_enemySkillActive aims at the
// party later.
void EnemyActions::trigger_enemySkill() {
    StealValue changes{};
    m_pendingSkill = g_pSkillSystem->DoSkill(screen().m_pCurEnemy, part<Heroes>().party(), changes);
    // The lines that a stunned party misses bring the enemy's next action nearer.
    if (int lines = 0; g_pSkillSystem->IsTeamLostControl(lines)) part<EnemyCountdown>().addLines(lines);
    if (g_pSkillSystem->IsEnemyHpMaxHpChanged()) part<LifeBars>().refresh_enemyLifeBar_Normal();
}

void EnemyActions::trigger_enemySkillActive() {
    part<Damage>().aimAtParty(*m_pendingSkill);
    // Emptied before the movement starts, so that the end of that movement finds nothing waiting
    // and does not start the skill again.
    m_pendingSkill.reset();
    play_enemySkill();
}

void EnemyActions::play_enemySkill() {
    CAvtEnemy& enemy = *screen().m_pCurEnemy;
    playSound("music/skill_start.mp3");
    enemy.playAttack(IsEnemySkill2Enemy(&enemy) ? part<Heroes>().asTargets() : CAvatar::Targets{});
    enemy.showEnemySkillNameCutIn();
    enemy.effects->playReadyEffect();
    enemy.effects->playAttackEffect(0);
}

void EnemyActions::onAvatarEvent(CAvatar& figure, unsigned event, int index) {
    if (&figure != screen().m_pCurEnemy || (event != kAttackHit && event != kAttackEnd)) return;

    // Effect 0 was played when the movement started, so hit 0 brings effect 1.
    if (event == kAttackHit) figure.effects->playAttackEffect(index + 1);
    if (index != kNoHit) figure.effects->playAttackHurtEffect(index);
    if (figure.isLastHit(event, index)) part<Damage>().landEnemyHit();
    if (event != kAttackEnd) return;

    if (m_pendingSkill) {
        trigger_enemySkillActive();
    } else if (part<Heroes>().check_AllIdle()) {
        screen().callback_enemyAttackEnd();
    }
}

}  // namespace kavo
