// What floats up when the party gains something, and when a skill moves an attribute between a hero and the enemy.
#pragma once

#include <array>

#include "battle/BattleComponent.h"
#include "core/data/tables/BattleTables.h"

namespace kavo {

class CNumber;
class Sprite;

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
    template <typename T>
    using PerHeroAttribute = std::array<std::array<T*, kAttributeCount>, kTeamSize>;

    void buildFloaters();
    void showPlayerSteal(int slot, Attribute kind, int value, bool withLoss);
    void showEnemySteal(Attribute kind, const StealValue& losses);

    // Each icon and number is made once; showing it again takes over from its last showing.
    std::array<Sprite*, kBuffKinds> m_pBuffIcon{};
    // Action points and life have one number, attack and defence one for each hero.
    std::array<std::array<CNumber*, kTeamSize>, kBuffKinds> m_pBuffNumber{};
    PerHeroAttribute<Sprite> m_pStealGainIcon{}, m_pStealLossIcon{};
    PerHeroAttribute<CNumber> m_pStealGainNumber{}, m_pStealLossNumber{};

    std::array<CEffect*, kBuffKinds> m_pBuffEffect{};
    CEffect* m_pBuffAPEffect = nullptr;
    // By slot, and then by buff kind and by attribute.
    std::array<std::array<CEffect*, kBuffKinds>, kTeamSize> m_pBuffHeroEffect{};
    std::array<std::array<CEffect*, kAttributeCount>, kTeamSize> m_pStealEffect{};
};

}  // namespace kavo
