/*
 * Decides which hero skills fire, has the rules carry them out and plays the outcome. A waiting
 * passive skill goes through two phases: trigger_playerSkill takes its effects from the rules and
 * stores one record per slot, then trigger_playerSkillActive aims those records at the enemy and
 * starts the movements. The skillPending flag of each figure carries the choice from the first
 * phase to the second. An active skill does both within cast. The figures' reports come back
 * through onAvatarEvent, which shows the hits and hands the fight on once everybody rests.
 */
#include "battle/fight/HeroSkills.h"

#include "battle/board/CardLines.h"
#include "battle/display/BuffNumbers.h"
#include "battle/display/CutIn.h"
#include "battle/display/DamageNumbers.h"
#include "battle/display/Gauges.h"
#include "battle/display/LifeBars.h"
#include "battle/fight/EnemyCountdown.h"
#include "battle/fight/Heroes.h"
#include "battle/fight/Turns.h"
#include "battle/figures/CAvtEffect.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CAvtPlayer.h"
#include "battle/rules/CSkillSystem.h"
#include "ui/auto_play_audio.h"

namespace kavo {
namespace {

constexpr bool kActive = true;
constexpr bool kPassive = false;

// Added to the depth of those who act in front of the cut-in.
constexpr int kAboveCutIn = 100;

// Undoes one raise by kAboveCutIn and leaves lower depths alone, so it can run over heroes that
// were never raised: 113 becomes 13, and 13 stays 13. This holds only while resting depths are
// below 100.
int lowered(int z) {
    return z >= kAboveCutIn ? z - kAboveCutIn : z;
}

// Attack and combo skills need their hero on the line and are tested with turn 0. A skill for
// every Nth turn is tested with the real turn and may fire for a hero who is not on the line.
// Other triggers never fire here; they go through fire().
bool firesOnLine(const BattleHero& hero, LineTypes line, int turn) {
    if (!HaveSkill(&hero, kPassive)) return false;
    switch (GetSkillTriggerType(&hero)) {
        case kTriggerOnAttack:
        case kTriggerOnCombo: return isOnLine(hero, line) && g_pSkillSystem->IsSkillTrigger(&hero, 0);
        case kTriggerEveryNthTurn: return g_pSkillSystem->IsSkillTrigger(&hero, turn);
        default: return false;
    }
}

// A skill that is not aimed at the enemy gets an empty target list.
CAvatar::Targets targetsOf(const Hero& hero, bool active, CAvtEnemy* enemy) {
    return IsSkill2Enemy(hero.figure, active) ? CAvatar::Targets{enemy} : CAvatar::Targets{};
}

// What a figure's report says of the skill that it is playing.
struct SkillStep {
    bool active = false;
    // False for the kinds reported as magic, whose last hit also floats the stolen values in
    // onAvatarEvent.
    bool ownMovements = false;
    bool ended = false;
};

// Gives nothing for events that are neither a hit nor an end of a skill, which lets onAvatarEvent
// ignore them.
std::optional<SkillStep> skillStepOf(unsigned event) {
    switch (event) {
        case kActiveMagicHit: return SkillStep{.active = true};
        case kPassiveMagicHit: return SkillStep{};
        case kActiveMagicEnd: return SkillStep{.active = true, .ended = true};
        case kPassiveMagicEnd: return SkillStep{.ended = true};
        case kActiveSkillHit: return SkillStep{.active = true, .ownMovements = true};
        case kPassiveSkillHit: return SkillStep{.ownMovements = true};
        case kActiveSkillEnd: return SkillStep{.active = true, .ownMovements = true, .ended = true};
        case kPassiveSkillEnd: return SkillStep{.ownMovements = true, .ended = true};
        default: return std::nullopt;
    }
}

}  // namespace

void HeroSkills::testOnLine(LineTypes line, int turn) {
    m_bPlayerSkillPending = false;
    for (const Hero& hero : part<Heroes>().all()) {
        CAvtPlayer& figure = *hero.figure;
        if (firesOnLine(figure, line, turn)) {
            // Both conditions must hold for a skill to resolve here. A combo or turn skill waits
            // for its turn to be played even when it needs no animation.
            if (GetSkillTriggerType(&figure) == kTriggerOnAttack && !IsNeedAnim(&figure)) {
                resolveAtOnce(hero);
            } else {
                figure.skillPending = m_bPlayerSkillPending = true;
            }
        }
        figure.skillLevel = 0;
    }
    if (m_bPlayerSkillPending) trigger_playerSkill();
}

// Unlike testOnLine, this runs both phases back to back. On true the caller must not end the round
// itself, because the end of the skills arrives through callback_playerAttackEnd.
bool HeroSkills::fire(int trigger) {
    bool fired = false;
    for (const Hero& hero : part<Heroes>().all()) {
        CAvtPlayer* figure = hero.figure;
        if (HaveSkill(figure, kPassive) && GetSkillTriggerType(figure) == trigger &&
            g_pSkillSystem->IsSkillTrigger(figure, 0)) {
            figure->skillPending = fired = true;
        }
    }
    if (fired) {
        trigger_playerSkill();
        trigger_playerSkillActive();
    }
    return fired;
}

// Callers must set `cost` beforehand, as the rules receive it by reference and may read it. The
// changes come back by slot, and the record keeps just the entry of the acting hero.
DamageValue HeroSkills::carryOut(const Hero& hero, bool active, int& cost) {
    StealValue changes{};
    DamageValue record =
        g_pSkillSystem->DoSkill(hero.slot, part<Heroes>().party(), screen().m_pCurEnemy, cost, changes, active);
    record.steal = changes[hero.slot];
    screen().setRateDamage(record, 1);
    return record;
}

// Of the record only the steal is used here, and the cost written back is not charged; points are
// taken for active skills alone. The party's life has to be read before carryOut, because
// followSkill needs the value from before the skill.
void HeroSkills::resolveAtOnce(const Hero& hero) {
    const int lifeBefore = state().life.hp;
    int cost = state().m_nAP;
    const DamageValue record = carryOut(hero, kPassive, cost);

    hero.effects->playSkillEffect(kPassive);
    hero.effects->playPassiveSkillActiveEffect();
    hero.effects->playSkillHurtEffect(kPassive, 0);
    part<BuffNumbers>().showSteal(hero.slot, record.steal, true);
    part<LifeBars>().followSkill(lifeBefore);
    if (g_pSkillSystem->IsEnemyHpMaxHpChanged()) part<LifeBars>().refresh_enemyLifeBar_Normal();
}

void HeroSkills::trigger_playerSkill() {
    // Emptied first, so that heroes who do not fire add nothing when the damage is summed. The
    // pending flags stay set for play_playerSkill.
    m_SkillDamageRecord = {};
    const int lifeBefore = state().life.hp;
    for (const Hero& hero : part<Heroes>().all()) {
        if (!hero.figure->skillPending) continue;
        int cost = 0;
        m_SkillDamageRecord[hero.slot] = carryOut(hero, kPassive, cost);
        if (const int points = IsSkillAddAp(hero.figure)) part<Gauges>().addActionPoints(points);
    }
    delayStunnedEnemy();
    part<LifeBars>().followSkill(lifeBefore);
}

// Turns::countLine adds 1 to the same count for each line, so an enemy that loses control for 2
// lines has 2 taken off it.
void HeroSkills::delayStunnedEnemy() {
    if (int lines = 0; g_pSkillSystem->IsEnemyLostControl(lines)) part<EnemyCountdown>().addLines(-lines);
}

void HeroSkills::trigger_playerSkillActive() {
    m_bPlayerSkillPending = false;
    part<Damage>().aimAtEnemy(m_SkillDamageRecord);

    // The total is tested before the movements start, against the life the enemy has now: records
    // of 30 and 50 beat an enemy with 80 left.
    int damage = 0;
    for (const DamageValue& record : m_SkillDamageRecord) damage += record.hits.front().total();
    part<Turns>().foreseeKill(damage);
    play_playerSkill();
}

void HeroSkills::play_playerSkill() {
    CAvtEnemy* enemy = screen().m_pCurEnemy;
    std::vector<int> slots;
    for (const Hero& hero : part<Heroes>().all()) {
        // The exchange stands first so that the flag is spent in any case; left set, it would make
        // the hero play again with the next group.
        if (!std::exchange(hero.figure->skillPending, false) && !state().m_bOpenCG) continue;
        playSound("music/skill_start.mp3");
        hero.figure->playPassiveSkill(targetsOf(hero, kPassive, enemy), IsSkillAnim(hero.figure, kPassive));
        // Figure, effects and enemy all rise by the same amount, which keeps their order among
        // themselves. endCutIn must run before the next raise, since lowered takes off only one.
        hero.figure->setZOrder(hero.figure->getZOrder() + kAboveCutIn);
        hero.effects->playSkillEffect(kPassive);
        hero.effects->playPassiveSkillActiveEffect();
        hero.effects->setPassiveSkillEftZOrder(hero.effects->getPassiveSkillEftZOrder() + kAboveCutIn);
        slots.push_back(hero.slot);
    }
    enemy->setZOrder(enemy->getZOrder() + kAboveCutIn);
    part<CutIn>().show(slots);
}

void HeroSkills::endCutIn() {
    for (const Hero& hero : part<Heroes>().all()) {
        hero.figure->setZOrder(lowered(hero.figure->getZOrder()));
        hero.effects->setPassiveSkillEftZOrder(lowered(hero.effects->getPassiveSkillEftZOrder()));
    }
    CAvtEnemy* enemy = screen().m_pCurEnemy;
    enemy->setZOrder(lowered(enemy->getZOrder()));
    part<CutIn>().hide();
}

bool HeroSkills::canCast(const Hero& hero) const {
    return HaveSkill(hero.figure, kActive) && state().m_nAP >= GetMagicAp(hero.figure) && HaveSkillTime(hero.figure);
}

// Tests nothing itself, so the caller must have asked canCast. The step has to be Acting before
// the rules run, because a foreseen kill marks the enemy as taken only in that step.
void HeroSkills::cast(const Hero& hero) {
    screen().change_combatStep(CombatStep::Acting);
    part<DamageNumbers>().resetTotal();
    refresh_enemyLifeBar_Magic(hero);

    hero.figure->playActiveSkill(targetsOf(hero, kActive, screen().m_pCurEnemy), IsSkillAnim(hero.figure, kActive));
    hero.effects->playSkillEffect(kActive);
    part<Turns>().skipNextTicks();
    screen().disable_combatCard();
    screen().skillCastFinish();
}

// Carries out the active skill and charges for it, before the movement starts, so that the reports
// of its hits find their record. With 5 points on hand and a cost that comes back as 3, the gauge
// loses 3.
void HeroSkills::refresh_enemyLifeBar_Magic(const Hero& hero) {
    part<LifeBars>().refresh_enemyLifeBar_Normal();
    const int lifeBefore = state().life.hp;
    // A skill that names no cost takes all there is.
    int cost = state().m_nAP;
    DamageValue record = carryOut(hero, kActive, cost);
    // Only a passive skill floats what it has granted.
    record.steal = {};
    delayStunnedEnemy();
    part<LifeBars>().followSkill(lifeBefore);
    part<Damage>().aimAtEnemy(hero.slot, record);

    part<Gauges>().addActionPoints(-cost);
    part<Gauges>().showAPSub(cost);
    part<CardLines>().refresh_combatCardLinePreview();
    part<Turns>().foreseeKill(record.hits.front().total());
}

void HeroSkills::onAvatarEvent(CAvatar& figure, unsigned event, int index) {
    const Heroes& heroes = part<Heroes>();
    const Hero* hero = heroes.find(figure);
    const std::optional<SkillStep> step = skillStepOf(event);
    // The enemy's figure finds no hero, and an event that is no skill's gives no step.
    if (!hero || !step) return;

    if (index != kNoHit) hero->effects->playSkillHurtEffect(step->active, index);
    // The numbers wait for the last hit, so a skill with several hits shows them once.
    if (figure.isLastHit(event, index)) {
        const DamageValue& record = part<Damage>().recordOf(hero->slot);
        if (!step->ownMovements) part<BuffNumbers>().showSteal(hero->slot, record.steal, false);
        // A poison or a freeze is played as magic, and may bring a blow along all the same.
        if (step->ownMovements || record.count > 0) part<Damage>().showDamage(hero->slot);
    }
    if (!step->ended) return;

    // The cast of an active skill is over as soon as it ends; passive ones may still be playing on other heroes.
    if (step->active) part<LifeBars>().refresh_enemyLifeBar_Normal();
    // When two passive skills play, the end of the first stops here and the end of the second
    // lowers the cut-in.
    if (!heroes.check_AllPlayerIdle()) return;
    if (!step->active) {
        part<LifeBars>().refresh_enemyLifeBar_Normal();
        endCutIn();
    }
    // If the enemy is still in its hurt movement, Turns::onHurtEnd hands the fight on when it
    // comes to rest.
    if (heroes.check_AllIdle()) screen().callback_playerAttackEnd();
}

}  // namespace kavo
