/*
 * Carries out one skill by sorting its effect into a blow, a change of life, an affliction or a
 * blessing. Blows are only returned as damage, while heals, life steals and raised maximums are
 * written at once and set the changed flags in the FightState. Lasting effects go into the states
 * of the heroes or the enemy, where later totals pick them up. `m_changes` receives the amounts to
 * report, which can differ from those applied.
 */
#include "battle/rules/SkillCast.h"

#include "battle/rules/HeroSheet.h"

namespace kavo {
namespace {

struct AttributePair {
    Attribute attack;
    Attribute defence;
};

std::optional<AttributePair> attributesOf(DamageKind kind) {
    if (kind == DamageKind::Normal) return AttributePair{kAttack, kDefence};
    if (kind == DamageKind::Magic) return AttributePair{kMagicAttack, kMagicDefence};
    // Any other kind has no attributes to strike with, and its callers then deal no damage.
    return std::nullopt;
}

DamageValue asDamage(DamageKind kind, CriticalDice::Blow blow) {
    return DamageValue::single(kind == DamageKind::Normal
                                   ? DamageValue::Hit{.normal = blow.damage, .normalCrit = blow.critical}
                                   : DamageValue::Hit{.magic = blow.damage, .magicCrit = blow.critical});
}

// The share of a raised maximum that is filled at once, which keeps the life bar where it was.
float filledShare(const SkillInfo& skill, Amount base, int life, int maximum) {
    // At 500 of 1000 life, a raise by 200 fills 100, which gives 600 of 1200. Without a maximum
    // the share is 0, which avoids a division by zero.
    const float ratio = maximum > 0 ? static_cast<float>(life) / static_cast<float>(maximum) : 0;
    if (!skill.isPercent) return static_cast<float>(skill.value) * ratio;
    return static_cast<float>(Amount{bounded(base)} * skill.value) * ratio / 100;
}

// What a raised maximum is shown as: an amount is multiplied by the life before it is divided by the maximum.
int shownShare(const SkillInfo& skill, Amount base, int life, int maximum) {
    if (skill.isPercent || maximum <= 0) return truncated(filledShare(skill, base, life, maximum));
    // The order of the float operations can change the rounding, and with it the whole number that
    // is left.
    return truncated(static_cast<float>(skill.value) * static_cast<float>(life) / static_cast<float>(maximum));
}

int lifeWithin(Amount life, int maximum) {
    return std::max(0, std::min(bounded(life), maximum));
}

}  // namespace

DamageValue SkillCast::byHero(std::size_t caster) {
    const bool isPercent = m_skill.isPercent != 0;
    switch (m_skill.effect) {
        case SkillEffect::FixedDamage: return fixedBlow();
        case SkillEffect::NormalAttack: return heroBlow(caster, DamageKind::Normal, isPercent);
        case SkillEffect::MagicAttack: return heroBlow(caster, DamageKind::Magic, isPercent);
        // Always a percentage, whatever the skill's own `isPercent` says.
        case SkillEffect::AnimatedDamage: return heroBlow(caster, m_skill.damageKind, true);
        case SkillEffect::StealHp: stealEnemyLife(caster); return {};
        default: break;
    }
    if (isAffliction(m_skill.effect)) {
        // An affliction that immunity keeps off loses its blow as well.
        if (!afflict(m_fight.enemyStates, Side::Enemy)) return {};
        return heroBlow(caster, m_skill.damageKind, isPercent);
    }

    // The enemy is entered as victim once, outside the loop, however many heroes gain from the
    // steal.
    if (stolenAttribute(m_skill.effect)) m_fight.enemyStates.addAsVictim(m_skill);
    for (std::size_t slot = 0; slot < m_party.size(); ++slot) {
        if (m_party[slot] && (slot == caster || m_skill.wholeParty == 1)) blessHero(caster, slot);
    }
    return {};
}

// Skills strike against the enemy's bare defence, whatever states it carries.
DamageValue SkillCast::heroBlow(std::size_t caster, DamageKind kind, bool isPercent) {
    const auto attributes = attributesOf(kind);
    if (!attributes) return {};
    const HeroSheet sheet(m_party, caster);
    const Amount fromStates = m_fight.GetPlayerSkillSum(attributes->attack, caster, m_party, &m_enemy);
    // A value of 150 strikes with 3000 at a total of 2000 when it is a percentage, but with just
    // 150 when it is an amount. The caster's own states count towards that total.
    const Amount attack =
        isPercent ? percentOf(sheet.skillTotal(attributes->attack, fromStates), m_skill.value) : m_skill.value;
    return asDamage(kind, m_fight.dice.strike(attack, m_enemy.attr[attributes->defence], sheet.criticalRate()));
}

void SkillCast::stealEnemyLife(std::size_t caster) {
    // Measured on the life attribute, not on the life left: 10 percent of 5000 gives the party up
    // to 500 even if the enemy has 200, and the enemy stops at 0.
    const Amount amount = skillAmount(m_skill, m_enemy.attr[kHp]);
    m_fight.life->hp = lifeWithin(m_fight.life->hp + amount, m_fight.life->maxHp);
    m_enemy.hp = std::max(0, bounded(m_enemy.hp - amount));
    m_changes[caster][kHp] = bounded(amount);
    m_fight.partyLifeChanged = m_fight.enemyLifeChanged = true;
}

void SkillCast::blessHero(std::size_t caster, std::size_t slot) {
    SkillStates& states = m_fight.heroStates[slot];
    if (isLifeGain(m_skill.effect)) {
        // Life gains leave no state behind; each blessed slot changes the shared pool in turn.
        raisePartyLife(slot);
        return;
    }
    // Stacking effects skip the merge, so each cast adds a state of its own.
    const auto merge = stacks(m_skill.effect) ? SkillStates::Merge::NoSuchState : states.merge(m_skill);
    if (merge == SkillStates::Merge::NoSuchState) {
        states.add(m_skill);
        addProtection(states, Side::Party);
    }
    // A cast that only strengthened an existing state reports no amount and sets no flag.
    if (merge != SkillStates::Merge::Strengthened) noteBlessing(caster, slot);
}

void SkillCast::noteBlessing(std::size_t caster, std::size_t slot) {
    if (const auto raised = raisedAttribute(m_skill.effect)) {
        m_changes[slot][*raised] = bounded(skillAmount(m_skill, HeroSheet(m_party, slot).shownTotal(*raised)));
    } else if (const auto stolen = stolenAttribute(m_skill.effect)) {
        m_changes[slot][*stolen] = bounded(skillAmount(m_skill, m_enemy.attr[*stolen]));
    } else if (m_skill.effect == SkillEffect::BlockEnemy) {
        m_fight.enemyBlocked = true;
        ++m_party[caster]->activeSkillUses;
    } else if (m_skill.effect == SkillEffect::AttackByHp) {
        m_party[caster]->attacksByLife = true;
    } else if (m_skill.effect == SkillEffect::IgnoreDefence) {
        m_fight.ignoreDefence = true;
    }
}

void SkillCast::raisePartyLife(std::size_t slot) {
    const HeroSheet sheet(m_party, slot);
    PartyLife& life = *m_fight.life;
    const Amount amount = skillAmount(m_skill, sheet.life());
    if (m_skill.effect == SkillEffect::Heal) {
        // The report includes the set bonus and isn't cut at the maximum, whereas the heal itself
        // goes by plain life and is.
        m_changes[slot][kHp] = bounded(skillAmount(m_skill, sheet.shownTotal(kHp)));
        life.hp = lifeWithin(life.hp + amount, life.maxHp);
    } else {
        m_changes[slot][kHp] = shownShare(m_skill, sheet.shownTotal(kHp), life.hp, life.maxHp);
        // Life has to be raised before the maximum, because the share depends on the old one. At
        // 500 of 1000 with a raise by 200, the reverse order would fill 83 instead of 100.
        life.hp = bounded(Amount{life.hp} + truncated(filledShare(m_skill, sheet.life(), life.hp, life.maxHp)));
        life.maxHp = bounded(life.maxHp + amount);
    }
    m_fight.partyLifeChanged = true;
}

DamageValue SkillCast::byEnemy() {
    switch (m_skill.effect) {
        case SkillEffect::FixedDamage: return fixedBlow();
        case SkillEffect::NormalAttack: return enemyBlow(DamageKind::Normal);
        case SkillEffect::MagicAttack: return enemyBlow(DamageKind::Magic);
        case SkillEffect::StealHp: stealPartyLife(); return {};
        default: break;
    }
    if (isAffliction(m_skill.effect)) {
        bool anyHit = false;
        // afflict stands before the `||` so that it runs for every slot; the other way round, the
        // first hit would spare the remaining heroes.
        for (SkillStates& states : m_fight.heroStates) anyHit = afflict(states, Side::Party) || anyHit;
        return anyHit ? enemyBlow(m_skill.damageKind) : DamageValue{};
    }

    // The heroes are entered as victims here, and blessEnemy then gives the enemy the state from
    // which it gains.
    if (const auto stolen = stolenAttribute(m_skill.effect)) stealFromHeroes(*stolen);
    blessEnemy();
    return {};
}

DamageValue SkillCast::enemyBlow(DamageKind kind) {
    const auto attributes = attributesOf(kind);
    if (!attributes) return {};
    const Amount attack = skillAmount(m_skill, m_enemy.attr[attributes->attack]);
    // The whole party defends together, states included: four heroes with 100 each put up 400.
    const Amount defence = m_fight.partyTotal(attributes->defence, m_party, &m_enemy);
    return asDamage(kind, m_fight.dice.strike(attack, defence, kEnemyCriticalRate));
}

void SkillCast::stealPartyLife() {
    Amount heroesLife = 0;
    // The base is the heroes' summed life with set bonuses, not what is left in the pool. Empty
    // slots add 0.
    for (std::size_t slot = 0; slot < m_party.size(); ++slot) heroesLife += HeroSheet(m_party, slot).shownTotal(kHp);
    const Amount amount = skillAmount(m_skill, heroesLife);
    m_enemy.hp = lifeWithin(m_enemy.hp + amount, m_enemy.maxHp);
    m_fight.life->hp = std::max(0, bounded(m_fight.life->hp - amount));
    // Neither the pool nor the enemy has a slot, so the amount is reported in the first one.
    m_changes[0][kHp] = bounded(amount);
    m_fight.partyLifeChanged = m_fight.enemyLifeChanged = true;
}

void SkillCast::stealFromHeroes(Attribute attribute) {
    for (std::size_t slot = 0; slot < m_party.size(); ++slot) {
        // Empty slots are entered as victims too, but report no amount.
        m_fight.heroStates[slot].addAsVictim(m_skill);
        if (!m_party[slot]) continue;
        m_changes[slot][attribute] = bounded(skillAmount(m_skill, HeroSheet(m_party, slot).shownTotal(attribute)));
    }
}

void SkillCast::blessEnemy() {
    SkillStates& states = m_fight.enemyStates;
    if (isLifeGain(m_skill.effect)) {
        raiseEnemyLife();
    } else if (stacks(m_skill.effect) || states.merge(m_skill) == SkillStates::Merge::NoSuchState) {
        states.add(m_skill);
        addProtection(states, Side::Enemy);
    }
}

void SkillCast::raiseEnemyLife() {
    const Amount amount = skillAmount(m_skill, m_enemy.maxHp);
    if (m_skill.effect == SkillEffect::Heal) {
        m_changes[0][kHp] = bounded(amount);
        m_enemy.hp = lifeWithin(m_enemy.hp + amount, m_enemy.maxHp);
    } else {
        // The enemy's life is added before the share is cut to a whole number.
        const float filled = filledShare(m_skill, m_enemy.maxHp, m_enemy.hp, m_enemy.maxHp);
        // As with the party, life goes first because `filled` belongs to the old maximum.
        m_enemy.hp = std::max(0, truncated(static_cast<float>(m_enemy.hp) + filled));
        m_enemy.maxHp = std::max(0, bounded(m_enemy.maxHp + amount));
    }
    m_fight.enemyLifeChanged = true;
}

DamageValue SkillCast::fixedBlow() const {
    // Attack, defence and critical rolls play no part; a negative value deals 0.
    return DamageValue::single({.magic = std::clamp(m_skill.value, 0, DamageValue::kLargestHit)});
}

bool SkillCast::afflict(SkillStates& states, Side side) {
    // Immunity is asked only about a new affliction; one that merges into an existing state always
    // takes hold.
    if (states.merge(m_skill) == SkillStates::Merge::NoSuchState) {
        if (states.isImmuneTo(m_skill.effect)) return false;
        states.add(m_skill);
        // The mark is taken without a test, so each effect that isAffliction accepts needs an
        // entry in markOf. A merged state already has its mark on the screen.
        m_fight.listener->show_combatBuff(side, *markOf(m_skill.effect), true);
    }
    // Set on a merge too, so a renewed stun is announced again.
    if (isControl(m_skill.effect)) (side == Side::Party ? m_fight.partyLostControl : m_fight.enemyLostControl) = true;
    return true;
}

// An immunity or a cleanse that has just been added drives out what it keeps off.
void SkillCast::addProtection(SkillStates& states, Side side) {
    SkillListener& screen = *m_fight.listener;
    if (m_skill.effect == SkillEffect::Immunity) {
        states.removeAll(isAffliction);
        for (const StatusMark mark : kStatusMarks) screen.show_combatBuff(side, mark, mark == StatusMark::Immunity);
    } else if (m_skill.effect == SkillEffect::Cleanse) {
        // A cleanse is narrower than an immunity: control states and their mark stay.
        states.removeAll(isDamageOverTime);
        screen.show_combatBuff(side, StatusMark::Burn, false);
        screen.show_combatBuff(side, StatusMark::Poison, false);
    }
}

}  // namespace kavo
