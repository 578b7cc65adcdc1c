// What floats up when the party gains something, and when a skill moves an attribute between a hero and the enemy.
#pragma once

#include <array>

#include "battle/BattleComponent.h"
#include "core/data/tables/BattleTables.h"

namespace kavo {

class BuffNumbers : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    // Attack and defence are percentages. An unknown kind shows nothing.
    void showBuff(BuffType kind, int value);
    // Every attribute that the hero gained; `withLoss` shows the enemy losing it too.
    void showSteal(int slot, const StatChanges& gains, bool withLoss);
    // Every attribute that the enemy took from the heroes.
    void showEnemySteal(const StealValue& losses);

private:
    static constexpr std::size_t kBuffKinds = 4;

    void showPlayerSteal(int slot, Attribute kind, int value, bool withLoss);
    void showEnemySteal(Attribute kind, const StealValue& losses);

    std::array<CEffect*, kBuffKinds> m_pBuffEffect{};
    CEffect* m_pBuffAPEffect = nullptr;
    // By slot, and then by buff kind and by attribute.
    std::array<std::array<CEffect*, kBuffKinds>, kTeamSize> m_pBuffHeroEffect{};
    std::array<std::array<CEffect*, kAttributeCount>, kTeamSize> m_pStealEffect{};
};

}  // namespace kavo
