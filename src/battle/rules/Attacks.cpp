/*
 * Works out the damage of ordinary attacks by heroes and enemies, and tries hero attacks against a
 * shield. Attack and defence totals from FightState are gathered as a normal and a magic part,
 * shaped by skills and rolled against each other by the fight's dice. A hero's skills shape the
 * power before the roll, an enemy's periodic blow the damage after it. Calls that are not previews
 * advance the attack counters, so they must be made once per real attack.
 */
#include "battle/rules/Attacks.h"

#include "battle/rules/HeroSheet.h"
#include "battle/rules/SkillQueries.h"

namespace kavo {
namespace {

// An attack or a defence, split into the parts that are rolled separately.
struct Power {
    Amount normal = 0;
    Amount magic = 0;

    // The skills that shape an attack name its normal part by the fixed kind.
    void change(DamageKind kind, const std::function<Amount(Amount)>& how) {
        if (kind == DamageKind::Magic) magic = how(magic);
        if (kind == DamageKind::Fixed) normal = how(normal);
    }
};

DamageValue::Hit strike(FightState& fight, Power attack, Power defence, int criticalRate, bool preview) {
    // Each part has its own roll, so one can be critical without the other.
    const auto normal = fight.dice.strike(attack.normal, defence.normal, criticalRate, preview);
    const auto magic = fight.dice.strike(attack.magic, defence.magic, criticalRate, preview);
    return {normal.damage, magic.damage, normal.critical, magic.critical};
}

Power heroPower(const FightState& fight, std::size_t slot, const Party& party, const BattleEnemy& enemy) {
    return {fight.heroTotal(kAttack, slot, party, &enemy), fight.heroTotal(kMagicAttack, slot, party, &enemy)};
}

Power enemyDefence(const FightState& fight, const BattleEnemy& enemy, const Party& party) {
    return {fight.enemyTotal(kDefence, enemy, party), fight.enemyTotal(kMagicDefence, enemy, party)};
}

float asFactor(Amount percent) {
    return static_cast<float>(percent) / 100;
}

// Counts an attack; true for the one that follows `period` ordinary ones.
bool isPeriodicBlow(int& counter, int period) {
    // With a period of 3 the counter goes 0, 1, 2, 3 over three ordinary attacks, and the fourth
    // is the blow and resets it. A period of 0 makes every attack a blow.
    const bool due = counter == period;
    counter = due ? 0 : counter + 1;
    return due;
}

void scaleByActionPoints(Power& power, const SkillInfo& skill, int actionPoints) {
    // Without action points both parts are lost, whatever kind the skill names.
    if (actionPoints == 0) {
        power = {};
        return;
    }
    // 3 points at a value of 20 give 160 percent, so a part of 100 becomes 160.
    const float factor = asFactor(times(actionPoints, skill.value) + 100);
    power.change(skill.damageKind, [factor](Amount part) { return scaled(part, factor); });
}

void mergeInto(Power& power, DamageKind kind) {
    // Unlike Power::change, this goes by Normal rather than Fixed; a Fixed kind leaves both parts
    // as they are.
    const Amount sum = power.normal + power.magic;
    if (kind == DamageKind::Magic) power = {0, sum};
    if (kind == DamageKind::Normal) power = {sum, 0};
}

}  // namespace

DamageValue heroAttack(FightState& fight, std::size_t slot, const Party& party, const BattleEnemy& enemy, bool preview,
                       int actionPoints) {
    BattleHero& hero = *party[slot];
    const HeroSheet sheet(party, slot);
    const SkillInfo* passive = heroSkill(&hero, false);
    // A passive skill has one effect, so at most one of the passive steps below applies. The
    // attack by life can combine with any of them, which makes its place in the order matter.
    const auto passiveIs = [passive](SkillEffect effect) { return passive && passive->effect == effect; };

    Power power = heroPower(fight, slot, party, enemy);
    if (passiveIs(SkillEffect::AttackByActionPoints)) scaleByActionPoints(power, *passive, actionPoints);
    if (const SkillInfo* active = heroSkill(&hero, true); active && hero.attacksByLife) {
        // Replaces the part instead of scaling it, so it has to come after the action points,
        // which would otherwise change it too.
        power.change(active->damageKind, [&](Amount) { return percentOf(sheet.lifeAsAttack(), active->value); });
    }
    // A preview must not count as an attack, or looking at the damage would bring the blow nearer.
    if (passiveIs(SkillEffect::PeriodicBlow) && !preview) {
        if (isPeriodicBlow(hero.attackCounter, passive->duration)) {
            power.change(passive->damageKind, [&](Amount part) { return scaled(part, asFactor(passive->value)); });
        }
        // Sent after counting: with a period of 3 it shows 2, 1, 0, then 3 again after the blow.
        // At 0 the next attack is the blow.
        fight.listener->setBlowCountdown(bounded(Amount{passive->duration} - hero.attackCounter),
                                         static_cast<int>(slot));
    }
    if (passiveIs(SkillEffect::MergeDamage) && actionPoints == 0) mergeInto(power, passive->damageKind);

    const Power defence = fight.ignoreDefence ? Power{} : enemyDefence(fight, enemy, party);
    DamageValue damage;
    damage.count = static_cast<int>(std::min<std::uint32_t>(hero.readyLevel, DamageValue::kMaxHits));
    // Every hit uses the same power but is rolled afresh; a ready level of 0 gives no hits.
    for (int i = 0; i < damage.count; ++i)
        damage.hits[i] = strike(fight, power, defence, sheet.criticalRate(), preview);
    return damage;
}

DamageValue plainHeroAttack(FightState& fight, std::size_t slot, const Party& party, const BattleEnemy& enemy,
                            bool preview) {
    return DamageValue::single(strike(fight, heroPower(fight, slot, party, enemy), enemyDefence(fight, enemy, party),
                                      HeroSheet(party, slot).criticalRate(), preview));
}

void attackShield(FightState& fight, BattleEnemy& enemy, const std::vector<AttackDetail>& details) {
    SkillListener& screen = *fight.listener;
    // A passed test is taken to mean that there is a shield, since it is dereferenced below
    // without a check.
    if (!enemy.IsCondition(details)) {
        screen.PlayShieldDefendEft();
        return;
    }
    if (!enemy.HasShield()) {
        screen.ResetEnemyRound();
        screen.PlayShieldBrokenEft();
    }
    screen.RefreshShield(*enemy.shield);
    // Icons are numbered against the count: a count of kMaxLayers - 1 breaks icon 0, and a count
    // of 0 the last one. A full count gives -1 and breaks none.
    const int icon = CDivineShield::kMaxLayers - 1 - enemy.shield->GetShieldCnt();
    if (icon >= 0) screen.PlayIconBrokenEft(icon);
}

DamageValue enemyAttack(FightState& fight, BattleEnemy& enemy, const Party& party) {
    // A blocked enemy neither raises its shield nor advances its attack counter.
    if (fight.enemyBlocked) return {};
    if (enemy.shield && enemy.shieldDownRound != 0 && !enemy.HasShield()) {
        enemy.resetShield();
        fight.listener->RefreshShield(*enemy.shield);
    }

    DamageValue damage = plainEnemyAttack(fight, enemy, party, false);
    DamageValue::Hit& hit = damage.hits[0];
    const SkillInfo* skill = enemySkill(&enemy);
    // The counter is tested last, so an attack whose magic part is critical is not counted and the
    // blow waits for a later one.
    if (!hit.magicCrit && skill && skill->effect == SkillEffect::PeriodicBlow &&
        isPeriodicBlow(enemy.attackCounter, skill->triggerParam)) {
        Power dealt{hit.normal, hit.magic};
        dealt.change(skill->damageKind, [skill](Amount part) {
            // Works on damage already reduced by defence: 40 at 250 percent becomes 100. The clamp
            // keeps it within what one hit may hold.
            return std::clamp<Amount>(percentOf(part, skill->value), 0, DamageValue::kLargestHit);
        });
        hit.normal = bounded(dealt.normal);
        hit.magic = bounded(dealt.magic);
    }
    return damage;
}

DamageValue plainEnemyAttack(FightState& fight, const BattleEnemy& enemy, const Party& party, bool preview) {
    const Power attack{fight.enemyTotal(kAttack, enemy, party), fight.enemyTotal(kMagicAttack, enemy, party)};
    // The defence is the whole party's total, not that of a single hero.
    const Power defence{fight.partyTotal(kDefence, party, &enemy), fight.partyTotal(kMagicDefence, party, &enemy)};
    return DamageValue::single(strike(fight, attack, defence, kEnemyCriticalRate, preview));
}

}  // namespace kavo
