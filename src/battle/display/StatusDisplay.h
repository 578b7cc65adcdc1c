// Listens to the rules and shows the timed states: each side's marks and tints, and the arrows on the heroes' icons.
#pragma once

#include <array>

#include "battle/BattleComponent.h"

namespace kavo {

class Sprite;

class StatusDisplay : public BattleComponent, public SkillListener {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    // The marks of both sides and the heroes' glows, which are hidden on the road.
    void showMarks(bool shown);

    void show_combatBuff(Side side, StatusMark mark, bool shown) override;
    void refreshPlayerStatus() override;

    void ResetEnemyRound() override;
    void RefreshShield(const CDivineShield& shield) override;
    void PlayShieldDefendEft() override;
    void PlayShieldBrokenEft() override;
    void PlayIconBrokenEft(int index) override;
    void setBlowCountdown(int attacksLeft, int slot) override;

private:
    void init_CombatBuff();
    // Null for a mark without an icon.
    Sprite* iconOf(Side side, StatusMark mark) const;
    void markFigure(CAvatar& figure, Side side, StatusMark mark, bool shown);

    Node* m_pStatusIconNode = nullptr;
    std::array<std::array<Sprite*, 3>, 2> m_pStatusIcon{};
    std::array<std::array<Sprite*, 6>, kTeamSize> m_pHeroStatusIcon{};
};

}  // namespace kavo
