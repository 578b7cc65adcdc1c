/*
 * Combines the sources of a hero's attributes into the totals that attacks, skills and the party's
 * starting life need. The constructor copies most sources from the player's data, so `g_pMyInfo`
 * must be set before the sheet of a filled slot is built. Later changes to that data don't reach
 * an existing sheet, while pick-ups and dispatch values are read when a total is asked for.
 */
#include "battle/rules/HeroSheet.h"

#include "battle/rules/SkillQueries.h"
#include "core/data/AttributeSources.h"
#include "world/dispatch/DispatchState.h"

namespace kavo {
namespace {

bool isAttack(Attribute attribute) {
    return attribute == kAttack || attribute == kMagicAttack;
}

Amount cooperationValue(std::size_t slot, Attribute attribute, Amount base) {
    // The 100 stands for the base itself: a base of 1000 with rates of 20 and 10 gives 1300,
    // before the fixed addition.
    const Amount percent = Amount{100} + g_lineupDispatch[slot][attribute] + g_buffvalue[attribute];
    return g_DispatchObjs[slot].additions[attribute] + percentOf(base, percent);
}

}  // namespace

HeroSheet::HeroSheet(const Party& party, std::size_t slot) : m_slot(slot) {
    if (!party[slot] || !party[slot]->unit) return;
    m_hero = party[slot];

    const CMyInfo& player = *g_pMyInfo;
    const Attributes worn = player.GetWeaponInfoByUnitId(m_hero->unit->uid).attr;
    // Tiers are looked up by slot numbers that start at 1.
    const SetBonus set = player.getTierBySlot(slot + 1);
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        const AttributeSources& source = kAttributeSources[i];
        m_base[i] = m_hero->unit->base.attr[i].value;
        m_equipment[i] = worn[i];
        m_talent[i] = CMyInfo::TalentLevelToValue(source.talent, player.talentLevels[source.talent]);
        m_stones[i] = player.stones.bonus[source.stone];
        m_set[i] = set[source.set];
        m_lineup[i] = player.lineupBonus[slot][i];
        m_partners[i] = player.partnerBonus[i];
    }
    const Amount critical = Amount{player.GetTalentCriticalStrikes()} + player.stones.bonus[kStoneCritical];
    // The set value is an extra factor: a rate of 10 stays 10 at 0 and becomes 20 at 1.
    m_criticalRate = bounded(times(critical, Amount{set[kSetCritical]} + 1));
}

Amount HeroSheet::plain(Attribute attribute) const {
    return m_base[attribute] + m_equipment[attribute] + m_talent[attribute] + m_stones[attribute];
}

// A percentage for the attacks, but a whole factor for everything else.
Amount HeroSheet::setBonus(Attribute attribute) const {
    const Amount dressed = m_base[attribute] + m_equipment[attribute];
    // On a dressed value of 1000, a set value of 2 adds 20 to an attack but 2000 to a defence.
    return isAttack(attribute) ? percentOf(dressed, m_set[attribute]) : times(dressed, m_set[attribute]);
}

Amount HeroSheet::ownTotal(Attribute attribute) const {
    return plain(attribute) + setBonus(attribute);
}

Amount HeroSheet::shownTotal(Attribute attribute) const {
    return plain(attribute) + times(m_base[attribute] + m_equipment[attribute], m_set[attribute]);
}

Amount HeroSheet::skillTotal(Attribute attribute, Amount fromStates) const {
    if (!m_hero) return 0;
    const Amount base = m_base[attribute];
    const Amount partnerShare = m_partners[attribute] / kTeamSize;
    // In a dispatch combat equipment, talents, stones, sets and timed states don't count.
    if (g_bDispatchCombat) return partnerShare + cooperationValue(m_slot, attribute, base);
    return ownTotal(attribute) + percentOf(base, m_lineup[attribute]) + partnerShare + fromStates;
}

Amount HeroSheet::total(Attribute attribute, Amount fromStates) const {
    if (!m_hero || attribute == kRecovery) return skillTotal(attribute, fromStates);
    const int pickUps = isAttack(attribute) ? m_hero->attackBonus : m_hero->defenceBonus;
    // Pick-ups raise this core only, so the lineup and partner shares aren't multiplied.
    const Amount core = g_bDispatchCombat ? m_base[attribute] + g_DispatchObjs[m_slot].additions[attribute]
                                          : ownTotal(attribute) + fromStates;
    return skillTotal(attribute, fromStates) + percentOf(core, pickUps);
}

Amount HeroSheet::lifeAsAttack() const {
    return m_base[kHp] + m_equipment[kHp] + m_talent[kHp] / 4 + m_stones[kHp] / 4 + m_lineup[kHp];
}

int partyLife(const Party& party) {
    // The partners' bonus goes in whole and once, as the pool is shared.
    Amount life = g_pMyInfo->partnerBonus[kHp];
    for (std::size_t slot = 0; slot < party.size(); ++slot) {
        if (!party[slot] || !party[slot]->unit) continue;
        const Amount base = party[slot]->unit->base.attr[kHp].value;
        life += g_bDispatchCombat ? cooperationValue(slot, kHp, base)
                                  : HeroSheet(party, slot).life() + percentOf(base, g_pMyInfo->lineupBonus[slot][kHp]);
    }
    // The percentages build on each other: two of 110 turn 1000 into 1210.
    for (const BattleHero* hero : party) life = percentOf(life, IsTeamHpBuff(hero));
    return bounded(life);
}

}  // namespace kavo
