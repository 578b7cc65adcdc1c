#include "battle/rules/CSkillSystem.h"

#include "base/Clock.h"
#include "base/Random.h"
#include "battle/rules/Attacks.h"
#include "battle/rules/HeroSheet.h"
#include "battle/rules/SkillCast.h"

namespace kavo {

std::unique_ptr<CSkillSystem> g_pSkillSystem;

namespace {

// The rounds are read before the flag is cleared, so a second call gives false and 0 even while
// the stun lasts. A loss of control without a stun gives true with 0 rounds.
bool takeLostControl(bool& flag, const SkillInfo* stun, int& rounds) {
    rounds = flag && stun ? bounded(stun->duration) : 0;
    return std::exchange(flag, false);
}

int asLoss(Amount damage) {
    return -std::min(bounded(damage), DamageValue::kLargestHit);
}

}  // namespace

CSkillSystem::CSkillSystem() {
    InitHp(m_unboundLife, m_unboundListener);
    InitRandomList(static_cast<int>(wallclock::seconds()));
}

void CSkillSystem::InitHp(PartyLife& life, SkillListener& listener) {
    // Replacing the whole struct drops the old states and flags in one step. The dice must be
    // carried over: a fresh set holds only zeros, which would make each hit critical at any rate
    // above 0.
    m_fight = {.dice = m_fight.dice, .life = &life, .listener = &listener};
}

void CSkillSystem::unbind(const SkillListener& listener) {
    if (m_fight.listener == &listener) InitHp(m_unboundLife, m_unboundListener);
}

// An enemy has no combo.
bool CSkillSystem::passesTrigger(const SkillInfo& skill, int turn, std::optional<std::uint32_t> combo) const {
    switch (skill.trigger) {
        case kTriggerOnAttack:
        case kTriggerOnDefeat:
        case kTriggerOnKill: break;
        case kTriggerOnCombo:
            // A parameter of 3 lets combos of 3 and more through.
            if (!combo || Amount{*combo} < skill.triggerParam) return false;
            break;
        case kTriggerEveryNthTurn:
            // A parameter of 3 passes on turns 3, 6 and 9, and on turn 0 too. Zero is ruled out
            // first because it can't be a divisor.
            if (skill.triggerParam == 0 || Amount{turn} % skill.triggerParam != 0) return false;
            break;
        default: return false;
    }
    // Drawn last, so a skill whose condition fails uses up no random number.
    return rng::below(100) < skill.chance;
}

bool CSkillSystem::IsSkillTrigger(const BattleHero* hero, int turn) {
    const SkillInfo* skill = heroSkill(hero, false);
    if (!skill || skill->effect == SkillEffect::AttackByActionPoints) return false;
    if (!passesTrigger(*skill, turn, hero->skillLevel)) return false;
    if (skill->trigger == kTriggerOnDefeat) {
        // Clearing the states leaves the marks on the screen, so they are hidden separately;
        // EnemyDead does both for the enemy.
        ClearPlayersState();
        hideMarks(Side::Party);
    }
    return true;
}

bool CSkillSystem::IsEnemySkillTrigger(const BattleEnemy* enemy, int turn) {
    const SkillInfo* skill = enemySkill(enemy);
    if (!skill || !passesTrigger(*skill, turn, std::nullopt)) return false;
    if (skill->trigger == kTriggerOnDefeat) EnemyDead();
    return true;
}

DamageValue CSkillSystem::DoSkill(int slot, const Party& party, BattleEnemy* enemy, int& ap, StealValue& changes,
                                  bool active) {
    const SkillInfo* skill = heroSkill(party.at(slot), active);
    // A standing shield stops the skill before `ap` or any state is touched.
    if (!skill || !enemy || enemy->HasShield()) return {};
    if (skill->effect != SkillEffect::AnimatedDamage && skill->effect != SkillEffect::AttackByActionPoints) {
        ap = skill->trigger == kTriggerOnCombo ? 0 : skill->actionPoints;
    }
    return SkillCast(m_fight, *skill, party, *enemy, changes).byHero(slot);
}

DamageValue CSkillSystem::DoSkill(BattleEnemy* enemy, const Party& party, StealValue& changes) {
    const SkillInfo* skill = enemySkill(enemy);
    return skill ? SkillCast(m_fight, *skill, party, *enemy, changes).byEnemy() : DamageValue{};
}

void CSkillSystem::SetAttackDetail(int slot, const Party& party) {
    const BattleHero* hero = party.at(slot);
    if (hero && hero->unit) InsertBattleDetail({hero->unit->base.unitId, hero->job, hero->skillLevel, hero->weapons});
}

DamageValue CSkillSystem::DoAttackDamage(int slot, const Party& party, BattleEnemy* enemy, bool preview, int ap) {
    if (!enemy || !party.at(slot)) return {};
    if (!enemy->HasShield()) return heroAttack(m_fight, slot, party, *enemy, preview, ap);
    // A preview must leave the shield as it is. For a real attack the details of the line have to
    // be collected beforehand.
    if (!preview) attackShield(m_fight, *enemy, m_details);
    return {};
}

DamageValue CSkillSystem::DoAttackDamage(BattleEnemy* enemy, const Party& party) {
    return enemy ? enemyAttack(m_fight, *enemy, party) : DamageValue{};
}

DamageValue CSkillSystem::GetDamage(int slot, const Party& party, const BattleEnemy* enemy, bool preview) {
    return enemy && party.at(slot) ? plainHeroAttack(m_fight, slot, party, *enemy, preview) : DamageValue{};
}

DamageValue CSkillSystem::GetDamage(const BattleEnemy* enemy, const Party& party, bool preview) {
    return enemy ? plainEnemyAttack(m_fight, *enemy, party, preview) : DamageValue{};
}

int CSkillSystem::DoHpRecover(int healCards, const Party& party, const BattleEnemy* enemy) const {
    // Three cards at a party recovery of 200 heal 600; a negative total heals nothing.
    return std::max(0, bounded(times(m_fight.partyTotal(kRecovery, party, enemy), healCards)));
}

int CSkillSystem::UpdatePlayersState(const Party& party) {
    const auto onExpiry = [this](SkillEffect effect) {
        if (const auto mark = markOf(effect)) m_fight.listener->show_combatBuff(Side::Party, *mark, false);
        // These two effects also live as flags outside the states, so their expiry has to reset
        // the flags as well.
        if (effect == SkillEffect::BlockEnemy) m_fight.enemyBlocked = false;
        if (effect == SkillEffect::IgnoreDefence) m_fight.ignoreDefence = false;
    };
    Amount damage = 0;
    for (std::size_t slot = 0; slot < party.size(); ++slot) {
        if (party[slot]) party[slot]->attacksByLife = false;
        // Empty slots age too, with a life of 0 from their blank sheet.
        damage += m_fight.heroStates[slot].age(HeroSheet(party, slot).life(), onExpiry);
    }
    m_fight.listener->refreshPlayerStatus();
    return asLoss(damage);
}

int CSkillSystem::UpdateEnemyState(const BattleEnemy* enemy) {
    // Damage over time goes by the enemy's current life. Without an enemy the states still age, on
    // a life of 0.
    return asLoss(m_fight.enemyStates.age(enemy ? enemy->hp : 0, [this](SkillEffect effect) {
        if (const auto mark = markOf(effect)) m_fight.listener->show_combatBuff(Side::Enemy, *mark, false);
    }));
}

void CSkillSystem::ClearPlayersState() {
    for (SkillStates& states : m_fight.heroStates) states.clear();
    dropFlagsWithoutState();
}

void CSkillSystem::EnemyDead() {
    ClearEnemyState();
    hideMarks(Side::Enemy);
}

void CSkillSystem::ClearSkillInfo() {
    for (SkillStates& states : m_fight.heroStates) states.removeFirstTimed();
    dropFlagsWithoutState();
}

bool CSkillSystem::IsTeamLostControl(int& rounds) {
    return takeLostControl(m_fight.partyLostControl, findHeroState(SkillEffect::Stun), rounds);
}

bool CSkillSystem::IsEnemyLostControl(int& rounds) {
    return takeLostControl(m_fight.enemyLostControl, m_fight.enemyStates.find(SkillEffect::Stun), rounds);
}

void CSkillSystem::hideMarks(Side side) {
    for (const StatusMark mark : kStatusMarks) m_fight.listener->show_combatBuff(side, mark, false);
}

// A state that is deleted before it runs out must not leave its effect on for the rest of the battle.
void CSkillSystem::dropFlagsWithoutState() {
    // Looks at what is left, so it has to run after the removal. A flag stays on while at least
    // one hero still carries its state.
    if (!findHeroState(SkillEffect::BlockEnemy)) m_fight.enemyBlocked = false;
    if (!findHeroState(SkillEffect::IgnoreDefence)) m_fight.ignoreDefence = false;
}

const SkillInfo* CSkillSystem::findHeroState(SkillEffect effect) const {
    // The lowest slot wins, so with two stunned heroes the rounds come from the first.
    for (const SkillStates& states : m_fight.heroStates) {
        if (const SkillInfo* state = states.find(effect)) return state;
    }
    return nullptr;
}

}  // namespace kavo
