// Counts the party's lines against the fought enemy's waiting time, and shows how many are left before it acts.
#pragma once

#include "battle/BattleComponent.h"

namespace kavo {

class Sprite;

class EnemyCountdown : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    void show(bool shown);
    // A negative count makes the enemy wait longer.
    void addLines(int count);
    int linesLeft() const { return waitingTime() - m_nEnemyTurnLines; }
    bool isDue() const;
    // The enemy has acted; lines beyond its waiting time count towards its next action.
    void consumeRound();
    // Leaves the digit as it is.
    void forgetLines() { m_nEnemyTurnLines = 0; }
    void ResetEnemyRound();

private:
    int waitingTime() const;
    void refreshDigit();

    int m_nEnemyTurnLines = 0;
    Sprite* m_pEnemyTurnPanel = nullptr;
    Sprite* m_pEnemyTurnDigit = nullptr;
};

}  // namespace kavo
