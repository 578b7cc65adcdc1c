/*
 * Drives a fight from its start to the enemy's removal, each stage being entered when the figures
 * of the one before have come to rest. The end of the party's attack leads to a kill, an answering
 * blow or the end of the round. That end ages the timed states, and callback_combatRoundEnd2 then
 * picks the enemy's death, its attack or the next line. Kills are settled early by foreseeKill,
 * while movements may still run. m_endAfterTicks remembers how the round ended while the hurt from
 * timed states is played.
 */
#include "battle/fight/Turns.h"

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "battle/display/BuffNumbers.h"
#include "battle/display/DamageNumbers.h"
#include "battle/display/Gauges.h"
#include "battle/display/LifeBars.h"
#include "battle/display/Motions.h"
#include "battle/display/ShieldDisplay.h"
#include "battle/display/StatusDisplay.h"
#include "battle/fight/EnemyActions.h"
#include "battle/fight/EnemyCountdown.h"
#include "battle/fight/HeroSkills.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CAvtPlayer.h"
#include "battle/outcome/OptionsPanel.h"
#include "battle/road/LootDisplay.h"
#include "battle/road/RoadObjects.h"
#include "battle/rules/CSkillSystem.h"
#include "battle/story/OpeningBattle.h"
#include "battle/story/Speech.h"
#include "battle/worldboss/WorldBoss.h"

namespace kavo {
namespace {

constexpr int kPointsForKill = 2;

// Life changes are negative for a loss while damage is positive, so -30 becomes a magic hit of 30.
DamageValue tickOf(int lifeChange) {
    return DamageValue::single({.magic = -lifeChange});
}

}  // namespace

void Turns::build() {
    m_pEnemyDieEffect = addGlowingEffect(screen(), "smallguaiwu_die_eft", g_EnemyCombatScreenPos, 20);
    m_pBossDieEffect = addGlowingEffect(screen(), "guaiwu_die_eft", g_EnemyCombatScreenPos, 20);
}

void Turns::beginFight() {
    screen().m_pCurEnemy->showEnemyTypeEft(true);
    showFightDisplays(true);

    // Such an enemy casts before the party's first line. The step is then Acting, without which
    // the attack-end callbacks would drop the end of that cast.
    const bool enemyOpens = IsEnemySkillBKB(screen().m_pCurEnemy);
    if (enemyOpens) part<EnemyActions>().castSkill();
    screen().change_combatStep(enemyOpens ? CombatStep::Acting : CombatStep::Fight);
}

void Turns::showFightDisplays(bool shown) {
    part<StatusDisplay>().showMarks(shown);
    part<LifeBars>().show_enemyLifeBar(shown);
    if (shown) part<LifeBars>().refresh_enemyLifeBar_Normal();
    part<EnemyCountdown>().show(shown);
}

// Advances two counts at once: the enemy's countdown, and the line count of this fight, which is 1
// for the first line after a kill has reset it.
int Turns::countLine() {
    part<EnemyCountdown>().addLines(1);
    return ++m_nLineTurn;
}

void Turns::callback_playerAttackEnd() {
    CAvtEnemy* enemy = screen().m_pCurEnemy;
    // Drops reports that arrive after the step has moved on.
    if (state().m_nCombatStep != CombatStep::Acting || !enemy) return;

    // Asked before all else, since a beaten enemy must not strike back.
    if (enemy->taken) {
        afterKill(*enemy);
    } else if (state().m_bOpenCG) {
        part<EnemyActions>().strike(OpeningBattle::randomBlow());
    } else if (state().m_bWorldBoss) {
        answerWorldBossAttack();
    } else {
        callback_combatRoundEnd(TurnEnd::Exchange);
    }
}

// A skill that starts here ends in one of the two attack-end callbacks again.
void Turns::afterKill(CAvtEnemy& enemy) {
    if (state().isStaged()) {
        callback_enemyDie();
    } else if (!enemy.deathSkillUsed && HaveEnemySkill(&enemy) &&
               GetEnemySkillTriggerType(&enemy) == kTriggerOnDefeat && g_pSkillSystem->IsEnemySkillTrigger(&enemy, 0)) {
        // Set before the cast, so that the callback at its end passes this branch by and the death
        // goes on.
        enemy.deathSkillUsed = true;
        part<EnemyActions>().castSkill();
    } else {
        // The kill skills get one round of play. If any fires, the flag is set and the round stays
        // open; when their end leads here again, the flag keeps fire from running, drops back to
        // false and lets the round end. If none fires, the round ends at once.
        m_bKillSkillPlayed = !m_bKillSkillPlayed && part<HeroSkills>().fire(kTriggerOnKill);
        if (!m_bKillSkillPlayed) callback_combatRoundEnd(TurnEnd::EnemyBeaten);
    }
}

void Turns::answerWorldBossAttack() {
    const WorldBoss& worldBoss = part<WorldBoss>();
    if (worldBoss.isBossDead()) {
        // The end of this effect leads through onAnimEvent to callback_enemyDieEnd.
        m_pBossDieEffect->showOnce();
        screen().m_pCurEnemy->setVisible(false);
    } else {
        part<EnemyActions>().strike(worldBoss.counterAttack());
    }
}

void Turns::callback_enemyAttackEnd() {
    const CAvtEnemy* enemy = screen().m_pCurEnemy;
    if (state().m_nCombatStep != CombatStep::Acting || !enemy) return;

    ShieldDisplay& shield = part<ShieldDisplay>();
    if (enemy->HasShield() && !shield.isIdleShown()) shield.PlayRebornEft();
    part<EnemyCountdown>().consumeRound();

    // The opening battle goes on even with no life left. When a reviving skill starts, the round
    // must stay open until that skill has been played.
    if (state().life.hp <= 0 && !state().m_bOpenCG && answerDefeat()) return;
    callback_combatRoundEnd(TurnEnd::Exchange);
}

// True when a skill revives the party; the exchange then goes on at that skill's end.
bool Turns::answerDefeat() {
    if (state().m_bWorldBoss) {
        part<WorldBoss>().trigger_playerBeKilled();
        return false;
    }
    if (!m_bReviveSkillUsed && part<HeroSkills>().fire(kTriggerOnDefeat)) {
        // Set only when a skill has fired, so a failed test does not use up the revival.
        m_bReviveSkillUsed = true;
        return true;
    }
    part<OptionsPanel>().trigger_deadUIShow(DeathReason::Life);
    return false;
}

void Turns::callback_combatRoundEnd(TurnEnd kind) {
    if (state().isStaged()) {
        screen().change_combatStep(CombatStep::Fight);
    } else if (!std::exchange(m_bMagicTurnEnd, false) && showTicks()) {
        m_endAfterTicks = kind;
    } else {
        callback_combatRoundEnd2(kind);
    }
}

// Ages the timed states; true when one of them hurts a side.
bool Turns::showTicks() {
    CAvtEnemy& enemy = *screen().m_pCurEnemy;
    // Both sides age before either is hurt, so damage to one cannot keep the other's states from
    // running down.
    const int partyChange = g_pSkillSystem->UpdatePlayersState(part<Heroes>().party());
    const int enemyChange = g_pSkillSystem->UpdateEnemyState(&enemy);

    // The fallen stay down.
    const bool hurtsParty = partyChange < 0 && !state().m_bPartyDead;
    if (hurtsParty) {
        for (const Hero& hero : part<Heroes>().all()) hero.figure->playHurt();
        part<Damage>().hurtParty(tickOf(partyChange));
    }
    if (enemyChange < 0) {
        enemy.playHurt();
        part<DamageNumbers>().restartOrder();
        part<Damage>().hurtEnemy(0, tickOf(enemyChange));
    }
    // Must be true only if a hurt movement was started. Otherwise no figure would report its end
    // and the round would wait forever.
    return hurtsParty || enemyChange < 0;
}

void Turns::callback_combatRoundEnd2(TurnEnd kind) {
    // Cleared before anything new starts, or the next hurt movement would be taken for the end of
    // these ticks instead of an attack.
    m_endAfterTicks.reset();
    if (state().life.hp <= 0) part<OptionsPanel>().trigger_deadUIShow(DeathReason::Life);

    // Testing with 0 catches an enemy whose life the timed states have used up. This precedes the
    // countdown, so the dead do not attack.
    if (kind == TurnEnd::EnemyBeaten || foreseeKill(0)) {
        callback_enemyDie();
    } else if (part<EnemyCountdown>().isDue() && !state().m_bPartyDead) {
        part<EnemyActions>().callback_enemyAttack();
    } else {
        screen().change_combatStep(CombatStep::Fight);
    }
}

// More than a question: on true it also books the kill. An enemy with 80 life falls to a damage of
// 80 but not to 79.
bool Turns::foreseeKill(int damage) {
    const CAvtEnemy* enemy = screen().m_pCurEnemy;
    if (!enemy || enemy->hp > damage) return false;
    callback_playerKillEnemy();
    return true;
}

void Turns::callback_playerKillEnemy() {
    // Outside the Acting step the cell and the taken mark stay untouched, while the counts below
    // start afresh in either case.
    if (state().m_nCombatStep == CombatStep::Acting) {
        // The party stands on the cell of whoever it fights.
        part<RoadObjects>().grid().set({state().m_nPartyCol, state().m_nPartyRow}, CellContent::Nothing);
        screen().m_pCurEnemy->taken = true;
    }
    m_nLineTurn = 0;
    part<EnemyActions>().forgetAttacks();
    part<EnemyCountdown>().forgetLines();
}

// The figure vanishes at once and the death effect plays in its place; callback_enemyDieEnd
// follows when that effect is complete.
void Turns::callback_enemyDie() {
    CAvtEnemy& enemy = *screen().m_pCurEnemy;
    const bool isBoss = &enemy == part<RoadObjects>().currentBoss();
    enemy.setVisible(false);
    enemy.showEnemyTypeEft(false);
    if (isBoss) part<ShieldDisplay>().hide();
    part<Speech>().updateSpeak(isBoss ? SpeechKind::BossDies : SpeechKind::EnemyDies, enemy.info ? enemy.info->id : 0);
    (isBoss ? m_pBossDieEffect : m_pEnemyDieEffect)->showOnce();

    if (state().isStaged()) return;
    part<BuffNumbers>().showBuff(BuffType::ActionPoints, kPointsForKill);
    part<Gauges>().addActionPoints(kPointsForKill);
}

void Turns::callback_enemyDieEnd() {
    if (state().m_bWorldBoss) {
        part<WorldBoss>().callback_worldBossBeKilled();
        return;
    }
    g_pSkillSystem->EnemyDead();

    const CAvtEnemy& enemy = *screen().m_pCurEnemy;
    RoadObjects& road = part<RoadObjects>();
    // Advancing changes which boss is current, so it is done only if the fallen enemy is that
    // boss. When another follows, the fight goes straight on and the loot below is not reached.
    if (CAvtEnemy* next = &enemy == road.currentBoss() ? road.advanceToNextBoss() : nullptr) {
        bringOn(*next);
        return;
    }
    if (enemy.info) part<LootDisplay>().callback_playerGetMoney(bounded(enemy.info->gold), true);
    part<LootDisplay>().callback_playerGetLootBegin(enemy.loot);
}

void Turns::bringOn(CAvtEnemy& boss) {
    // Set first, because the life bar and the marks refreshed below are those of the current
    // enemy. Unlike beginFight, this gives the newcomer no opening skill.
    screen().m_pCurEnemy = &boss;
    boss.setVisible(true);
    boss.runAction(act::moveTo(0.3f, g_EnemyCombatScreenPos));
    boss.playIdle();
    boss.showEnemyTypeEft(true);
    if (boss.HasShield()) {
        ShieldDisplay& shield = part<ShieldDisplay>();
        shield.RefreshShield(*boss.shield);
        shield.showIcons();
        shield.playIdle();
    }
    showFightDisplays(true);
    screen().change_combatStep(CombatStep::Fight);
}

void Turns::onAnimEvent(CAnim& anim, std::string_view type, std::string_view movement) {
    if (!CAnim::isComplete(type)) return;

    if (&anim == m_pEnemyDieEffect || &anim == m_pBossDieEffect) {
        callback_enemyDieEnd();
    } else if (CAvatar::isHurtComplete(type, movement)) {
        CAvtEnemy* enemy = screen().m_pCurEnemy;
        if (const Hero* hero = part<Heroes>().find(anim)) onHurtEnd(*hero->figure);
        if (&anim == enemy) onHurtEnd(*enemy);
    }
}

// The last figure to come to rest ends what the other side did.
void Turns::onHurtEnd(CAvatar& figure) {
    // The figure itself must rest before the check, or its own hurt movement would keep the answer
    // false.
    figure.playIdle();
    if (!part<Heroes>().check_AllIdle()) return;

    // Asked first, as ticks may hurt both sides and the last to rest then says nothing about who
    // attacked. Otherwise a hurt enemy means that the party struck, and a hurt hero that the enemy
    // did.
    if (m_endAfterTicks) {
        callback_combatRoundEnd2(*m_endAfterTicks);
    } else if (&figure == screen().m_pCurEnemy) {
        screen().callback_playerAttackEnd();
    } else {
        screen().callback_enemyAttackEnd();
    }
}

}  // namespace kavo
