/*
 * Prepares the battle's own figures for heroes and enemies. fillLife copies the life attribute, so
 * it has to follow setEnemyInfo and any rate.
 */
#include "battle/rules/Combatants.h"

#include "battle/rules/Amount.h"

namespace kavo {

void BattleHero::setPlayerInfoRate(const AttributeRates& rates) {
    if (!unit) return;
    for (std::size_t i = 0; i < kAttributeCount; ++i) {
        std::uint32_t& value = unit->base.attr[i].value;
        value = scaled(value, rates[i]);
    }
}

void BattleEnemy::setEnemyInfo(const MonsterInfo* row) {
    info = row;
    attr = row ? row->attr : Attributes{};
    baseRound = row ? bounded(row->baseRound) : 0;
    skillId = row ? row->skillId : 0;
}

void BattleEnemy::setEnemyBaseInfoRate(float rate) {
    for (std::uint32_t& value : attr) value = scaled(value, rate);
}

void BattleEnemy::fillLife() {
    hp = maxHp = bounded(attr[kHp]);
}

int BattleEnemy::getEnemyRound() const {
    // With a base of 3 and a `shieldDownRound` of 1, this gives 3 behind a shield and 1 without
    // one, even if there never was a shield.
    return HasShield() || shieldDownRound == 0 ? baseRound : shieldDownRound;
}

void BattleEnemy::SetShieldbyId(std::uint32_t id) {
    if (id != 0) shield.emplace(id);
}

void BattleEnemy::resetShield() {
    if (shield) shield->ResetShield();
}

}  // namespace kavo
