/*
 * Adds the effect of timed states to the attributes of heroes and the enemy. Totals are worked out
 * anew at each call, so they follow a state as soon as it is added or removed.
 */
#include "battle/rules/FightState.h"

#include "battle/rules/HeroSheet.h"

namespace kavo {

Amount FightState::GetPlayerSkillSum(Attribute attribute, std::size_t slot, const Party& party,
                                     const BattleEnemy* enemy) const {
    // A hero's steal is measured on the enemy's bare attribute; without an enemy that base is 0.
    const auto stolen = [&](const SkillInfo& state) { return skillAmount(state, enemy ? enemy->attr[attribute] : 0); };
    return heroStates[slot].sum(attribute, HeroSheet(party, slot).ownTotal(attribute), stolen);
}

Amount FightState::GetEnemySkillSum(Attribute attribute, const BattleEnemy& enemy, const Party& party) const {
    return enemyStates.sum(attribute, enemy.attr[attribute], [&](const SkillInfo& state) {
        // A fixed steal counts once, however many heroes there are. A percentage is taken from
        // each hero and added up: 10 percent of 1000 and of 500 gives 150.
        if (!state.isPercent) return Amount{state.value};
        Amount fromAll = 0;
        for (std::size_t slot = 0; slot < party.size(); ++slot) {
            fromAll += skillAmount(state, HeroSheet(party, slot).ownTotal(attribute));
        }
        return fromAll;
    });
}

Amount FightState::heroTotal(Attribute attribute, std::size_t slot, const Party& party,
                             const BattleEnemy* enemy) const {
    return HeroSheet(party, slot).total(attribute, GetPlayerSkillSum(attribute, slot, party, enemy));
}

Amount FightState::partyTotal(Attribute attribute, const Party& party, const BattleEnemy* enemy) const {
    Amount total = 0;
    for (std::size_t slot = 0; slot < party.size(); ++slot) total += heroTotal(attribute, slot, party, enemy);
    return total;
}

Amount FightState::enemyTotal(Attribute attribute, const BattleEnemy& enemy, const Party& party) const {
    return enemy.attr[attribute] + GetEnemySkillSum(attribute, enemy, party);
}

std::optional<StatusMark> markOf(SkillEffect effect) {
    // Control effects are tested first because they all share one mark.
    if (isControl(effect)) return StatusMark::Control;
    switch (effect) {
        case SkillEffect::Immunity: return StatusMark::Immunity;
        case SkillEffect::Poison: return StatusMark::Poison;
        case SkillEffect::Burn: return StatusMark::Burn;
        default: return std::nullopt;
    }
}

}  // namespace kavo
