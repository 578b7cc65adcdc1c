// Lets the battle play itself, through the same touches as the player's, and the button that switches it.
#pragma once

#include <vector>

#include "battle/BattleComponent.h"

namespace kavo {

// The player's switch. It lasts from battle to battle, but is never saved.
inline bool g_AutoBattle = false;

// While the switch is on, the cards heed only the touches that auto battle makes.
inline bool takesCardTouch(bool fromAutoBattle) {
    return fromAutoBattle || !g_AutoBattle;
}

class AutoBattle : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    // Hides itself in the two staged modes.
    void build() override;
    void update(float dt);

    bool isOn() const { return m_bAutoBattle; }
    // Off for this battle only.
    void suspend() { m_bAutoBattle = false; }
    Node& button() const { return *m_button; }

    void trigger_autoBattleTouched(Point point, TouchPhase phase);
    void OffAutoBattle();
    void HideAutoBattleCaseBoss();

private:
    enum class Drag { None, Drawing, Resting };

    void SetAutoBattle();
    void RefreshAutoBattle();
    void ChangeAutoState(bool on);

    void tick(float dt);
    void takeTurn();
    void AutoBattleMove();
    int AutoPickMoveCardByRule() const;
    void AutoCombat();
    void CalcBattleRule();
    void dragLine(float dt);
    bool VirtualTouchMove();
    Point combatCardPosition(int slot) const;

    Node* m_button = nullptr;
    Node* m_onPicture = nullptr;
    CEffect* m_onEffect = nullptr;

    bool m_bAutoBattle = false;
    bool m_bAutoTick = false;
    float m_fAutoTimer = 0;

    std::vector<int> m_vAutoLine;
    Drag m_drag = Drag::None;
    std::size_t m_nAutoDragIndex = 0;
    float m_fAutoDragTimer = 0;
};

}  // namespace kavo
