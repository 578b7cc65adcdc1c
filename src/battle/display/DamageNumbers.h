// The numbers that fly from a hit or a heal, and the running total of the party's attack.
#pragma once

#include "battle/BattleComponent.h"
#include "battle/BattleLayout.h"

namespace kavo {

class CNumber;

class DamageNumbers : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    // A new attack of the party counts from 0.
    void resetTotal();
    void showDamageTotal(int total);
    // The numbers of an attack or skill that is launched are drawn over one another in turn, starting again each time.
    void restartOrder() { m_nDamageNumberZ = kFirstDamageNumberZ; }

    // The hits of the record at `entry` (a hero's slot) are summed into one normal and one magic number, and added to
    // the total.
    void showOnEnemy(int entry, const DamageValue& damage);
    void showOnParty(const DamageValue& damage);
    void showHeal(int amount);

private:
    enum Kind { kNormal, kNormalCritical, kMagic, kMagicCritical, kKinds };
    // The heroes' records, and then the enemy's.
    static constexpr std::size_t kEntries = kTeamSize + 1;
    static constexpr int kPartyEntry = kTeamSize;
    using NumbersOfHit = std::array<CNumber*, kKinds>;

    // Each number is made once and shown again by the next hit of its entry, hit and kind.
    void showHit(int entry, int hit, int amount, bool magic, bool critical, int turn, const FloatPath& path);

    static constexpr int kFirstDamageNumberZ = 110;

    std::array<std::array<NumbersOfHit, DamageValue::kMaxHits>, kEntries> m_pDamageNumber{};
    CNumber* m_pHealNumber = nullptr;
    CNumber* m_pDamageTotalNumber = nullptr;
    int m_nDamageNumberZ = kFirstDamageNumberZ;
    int m_nDamageShownTotal = 0;
    int m_nDamageNumberCount = 0;
};

}  // namespace kavo
