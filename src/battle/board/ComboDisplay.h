// Counts the hits and the combo of the line being drawn, gives each hero its combo and shows both numbers.
#pragma once

#include "battle/BattleComponent.h"
#include "battle/board/PopCounter.h"

namespace kavo {

class ComboDisplay : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    void refresh_playerSkillLevel();
    void hide();

private:
    void showAttackCount(int attacks);
    void showCombo(int combo);

    Node* m_pAttackCountPanel = nullptr;
    Node* m_pComboLabel = nullptr;
    PopCounter m_attackCount;
    PopCounter m_combo;
};

}  // namespace kavo
