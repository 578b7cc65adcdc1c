/*
 * Carries out the party's line. attackWithLine first settles damage, heal and skills with the
 * rules and then starts the movements; the figures' events later show the stored damage and lead
 * to onAttackEnd. That starts a waiting skill once all heroes are idle, or else reports the end of
 * the party's attack when every figure is. A line without attackers gets there through the end of
 * the heal effect, or at once if it has no hearts.
 */
#include "battle/fight/HeroAttacks.h"

#include <algorithm>

#include "battle/display/DamageNumbers.h"
#include "battle/display/Gauges.h"
#include "battle/display/LifeBars.h"
#include "battle/display/Motions.h"
#include "battle/fight/HeroSkills.h"
#include "battle/fight/Heroes.h"
#include "battle/fight/Turns.h"
#include "battle/figures/CAvtEffect.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CAvtPlayer.h"

namespace kavo {

void HeroAttacks::build() {
    m_pPartyHealEffect = addGlowingEffect(screen(), "healthhurt_eft", g_PlayerHurtScreenPos, 20);
}

void HeroAttacks::attackWithLine(LineTypes line) {
    const int turn = part<Turns>().countLine();
    part<DamageNumbers>().resetTotal();
    // Comes before calcDamage, which hands state().m_nAP to the rules.
    part<Gauges>().addActionPoints(state().m_nAPPreview - state().m_nAP);
    part<LifeBars>().refresh_enemyLifeBar_Normal();

    // This is no preview, so it also stores the heroes' records for their hits to use up.
    const bool kills = part<Turns>().foreseeKill(part<Damage>().calcDamage(line, false));
    const int heal = part<Damage>().calcHeal(line);
    // A kill has started the count of turns anew.
    part<HeroSkills>().testOnLine(line, kills ? 0 : turn);

    bool anyoneAttacks = false;
    for (const Hero& hero : part<Heroes>().all()) {
        if (!isOnLine(*hero.figure, line)) continue;
        attack(hero);
        anyoneAttacks = true;
    }

    if (std::ranges::count(line, kCardHeart) > 0) {
        // Without an attacker no attack event will come, so the end of the heal effect has to end
        // the attack instead. With attackers their own events do so, and the flag stays off.
        m_bHealOnlyAttack = !anyoneAttacks;
        showHeal(heal);
    } else if (!anyoneAttacks) {
        onAttackEnd();
    }
}

// Calculates nothing: the hits use the records that Damage already holds.
void HeroAttacks::attackAll() {
    for (const Hero& hero : part<Heroes>().all()) attack(hero);
}

void HeroAttacks::attack(const Hero& hero) {
    hero.figure->readyLevel = 0;
    hero.effects->stopAttackReadyEffect();
    hero.figure->playAttack({screen().m_pCurEnemy});
    hero.effects->playAttackEffect(0);
}

void HeroAttacks::showHeal(int amount) {
    part<DamageNumbers>().showHeal(amount);
    m_pPartyHealEffect->setVisible(true);
    m_pPartyHealEffect->play("hurt_effect", CAnim::kAsAuthored);
    part<LifeBars>().refresh_playerLifeBar(amount, false);
}

// The enemy may still be flinching, in which case the end of that ends the party's turn.
void HeroAttacks::onAttackEnd() {
    const Heroes& heroes = part<Heroes>();
    if (part<HeroSkills>().isPending()) {
        if (heroes.check_AllPlayerIdle()) part<HeroSkills>().trigger_playerSkillActive();
    } else if (heroes.check_AllIdle()) {
        screen().callback_playerAttackEnd();
    }
}

void HeroAttacks::onAnimEvent(CAnim& anim, std::string_view type, std::string_view) {
    // The exchange clears the flag, so one heal leads to onAttackEnd at most once. It comes last
    // in the condition, so that other events leave the flag as it is.
    if (&anim == m_pPartyHealEffect && CAnim::isComplete(type) && std::exchange(m_bHealOnlyAttack, false)) {
        onAttackEnd();
    }
}

void HeroAttacks::onAvatarEvent(CAvatar& figure, unsigned event, int index) {
    const Hero* hero = part<Heroes>().find(figure);
    // The enemy's figure is not among the heroes; its events are handled by EnemyActions.
    if (!hero || (event != kAttackHit && event != kAttackEnd)) return;

    if (event == kAttackHit) hero->effects->playAttackEffect(index + 1);
    if (index != kNoHit) hero->effects->playAttackHurtEffect(index);
    if (figure.isLastHit(event, index)) part<Damage>().showDamage(hero->slot);
    if (event == kAttackEnd) {
        part<LifeBars>().refresh_enemyLifeBar_Normal();
        onAttackEnd();
    }
}

}  // namespace kavo
