/*
 * Holds damage between its calculation and the moment a hit lands. Records wait per hero slot, and
 * one more waits for the enemy; showDamage and landEnemyHit take them out, show the numbers and
 * lower the life bar. Taking a record out leaves an empty one behind, so the same damage is not
 * dealt twice. A preview asks the same rules but stores nothing.
 */
#include "battle/fight/Damage.h"

#include <algorithm>

#include "battle/display/DamageNumbers.h"
#include "battle/display/LifeBars.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CAvtPlayer.h"
#include "battle/rules/CSkillSystem.h"
#include "core/data/CMyInfo.h"

namespace kavo {

// A job of kJobCount or above never matches, whatever the line holds.
bool isOnLine(const BattleHero& hero, LineTypes line) {
    return hero.job < kJobCount && std::ranges::find(line, static_cast<int>(hero.job)) != line.end();
}

int Damage::calcDamage(LineTypes line, bool preview) {
    const Heroes& heroes = part<Heroes>();
    g_pSkillSystem->ClearBattleDetail();
    // This needs a pass of its own: the attack details of all heroes on the line are set before
    // the first DoAttackDamage.
    for (const Hero& hero : heroes.all()) {
        if (!preview && isOnLine(*hero.figure, line)) g_pSkillSystem->SetAttackDetail(hero.slot, heroes.party());
    }

    CAvtEnemy* enemy = screen().m_pCurEnemy;
    Amount total = 0;
    for (const Hero& hero : heroes.all()) {
        if (!enemy || !isOnLine(*hero.figure, line)) continue;
        DamageValue record = g_pSkillSystem->DoAttackDamage(hero.slot, heroes.party(), enemy, preview, state().m_nAP);
        screen().setRateDamage(record, record.count);
        if (!preview) aimAtEnemy(hero.slot, record);
        total += record.total();
    }
    return bounded(total);
}

int Damage::calcHeal(LineTypes line) const {
    const auto hearts = static_cast<int>(std::ranges::count(line, kCardHeart));
    return hearts > 0 ? g_pSkillSystem->DoHpRecover(hearts, part<Heroes>().party(), screen().m_pCurEnemy) : 0;
}

void Damage::setDamageRate(bool on, float rate) {
    m_bDamageRateOn = on;
    m_fDamageRate = rate;
}

// Rewrites the hits so that each makes up the set share of the enemy's maximum life, keeping its
// ratio of normal to magic. With maxHp 1000, a rate of 0.1 and a hit of 30 normal and 10 magic,
// the share is 100 and the amounts become 75 and 25; a hit of zero becomes 50 and 50. Each amount
// is capped at kLargestHit. The count in hits must not exceed the size of damage.hits.
void Damage::setRateDamage(DamageValue& damage, int hits) const {
    const CAvtEnemy* enemy = screen().m_pCurEnemy;
    if (!m_bDamageRateOn || !enemy) return;

    const float share = static_cast<float>(enemy->maxHp) * m_fDamageRate;
    for (DamageValue::Hit& hit : std::span(damage.hits).first(hits)) {
        // Read before the loop below overwrites normal, or magic would be scaled by a changed
        // total.
        const auto total = static_cast<float>(hit.total());
        for (int* amount : {&hit.normal, &hit.magic}) {
            const int scaledAmount = truncated(total != 0 ? share * static_cast<float>(*amount) / total : share / 2);
            *amount = std::min(scaledAmount, DamageValue::kLargestHit);
        }
    }
}

void Damage::aimAtEnemy(const HeroRecords& records) {
    m_DamageRecord = records;
    part<DamageNumbers>().restartOrder();
}

void Damage::aimAtEnemy(int slot, const DamageValue& record) {
    m_DamageRecord.at(slot) = record;
    part<DamageNumbers>().restartOrder();
}

void Damage::aimAtParty(const DamageValue& record) {
    m_enemyRecord = record;
    part<DamageNumbers>().restartOrder();
}

void Damage::showDamage(int slot) {
    hurtEnemy(slot, std::exchange(m_DamageRecord.at(slot), {}));
}

void Damage::landEnemyHit() {
    if (const std::optional<DamageValue> record = std::exchange(m_enemyRecord, std::nullopt)) hurtParty(*record);
}

// Takes only the first hit's total from the party's life.
void Damage::hurtParty(const DamageValue& record) {
    part<DamageNumbers>().showOnParty(record);
    part<LifeBars>().refresh_playerLifeBar(-record.hits.front().total(), false);
}

void Damage::hurtEnemy(int entry, const DamageValue& record) {
    part<DamageNumbers>().showOnEnemy(entry, record);
    part<LifeBars>().refresh_enemyLifeBar_Damage(record.total());
}

std::uint32_t GetBattlePointByJob(int job) {
    std::uint32_t points = 0;
    for (const ObjectUnitInfo& unit : g_pMyInfo->units) {
        if (!unit.inTeam() || unit.base.job != job) continue;
        for (const std::uint32_t value : unit.base.values()) points += value;
    }
    return points;
}

}  // namespace kavo
