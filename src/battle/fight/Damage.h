// Works out what a card line or the enemy deals, and keeps each damage record until the hit that shows it lands.
#pragma once

#include <array>
#include <span>

#include "battle/BattleComponent.h"

namespace kavo {

// The combat types of a line's cards.
using LineTypes = std::span<const int>;
using HeroRecords = std::array<DamageValue, kTeamSize>;

bool isOnLine(const BattleHero& hero, LineTypes line);

class Damage : public BattleComponent {
public:
    using BattleComponent::BattleComponent;

    // The total of the heroes on the line. Unless it is a preview, their records wait for their hits.
    int calcDamage(LineTypes line, bool preview);
    // 0 for a line without hearts.
    int calcHeal(LineTypes line) const;

    // While a tutorial has switched this on, every hit takes that share of the enemy's maximum life.
    void setDamageRate(bool on, float rate);
    void setRateDamage(DamageValue& damage, int hits) const;

    // What the heroes' next hits deal.
    void aimAtEnemy(const HeroRecords& records);
    void aimAtEnemy(int slot, const DamageValue& record);
    const DamageValue& recordOf(int slot) const { return m_DamageRecord.at(slot); }
    // The hero's hit lands: its record is shown, taken from the enemy's life and used up.
    void showDamage(int slot);

    // What the enemy's next hit deals.
    void aimAtParty(const DamageValue& record);
    // That hit lands, unless it has already.
    void landEnemyHit();

    // Damage without an attacker's movement, from a trap or over time: shown and taken at once.
    void hurtParty(const DamageValue& record);
    // `entry` is the record's place among the heroes' records, 0 for a tick.
    void hurtEnemy(int entry, const DamageValue& record);

private:
    HeroRecords m_DamageRecord{};
    std::optional<DamageValue> m_enemyRecord;
    bool m_bDamageRateOn = false;
    float m_fDamageRate = 1;
};

// The six attributes of the player's team members of that job, added up.
std::uint32_t GetBattlePointByJob(int job);

}  // namespace kavo
