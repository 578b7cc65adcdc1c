// The exchange between the party and the fought enemy: who acts next, damage over time, and the defeat of either.
#pragma once

#include "battle/BattleComponent.h"

namespace kavo {

class Turns : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    // The fight view has been reached with `m_pCurEnemy`: shows the fight's displays and starts the first turn.
    void beginFight();
    // The status icons, the heroes' glows, the enemy's life bar and its countdown.
    void showFightDisplays(bool shown);

    // Counts a confirmed line and returns its number within this fight.
    int countLine();
    // A cast is no round: the turn end that follows it ages no states.
    void skipNextTicks() { m_bMagicTurnEnd = true; }

    void callback_playerAttackEnd();
    void callback_enemyAttackEnd();
    // Marks the enemy as beaten before the blow that beats it has landed.
    void callback_playerKillEnemy();
    // The same, when that damage is enough; says whether it is.
    bool foreseeKill(int damage);

    void onAnimEvent(CAnim& anim, std::string_view type, std::string_view movement) override;

private:
    enum class TurnEnd { EnemyBeaten, Exchange };

    void afterKill(CAvtEnemy& enemy);
    void answerWorldBossAttack();
    bool answerDefeat();
    void callback_combatRoundEnd(TurnEnd kind);
    void callback_combatRoundEnd2(TurnEnd kind);
    bool showTicks();
    void onHurtEnd(CAvatar& figure);
    void callback_enemyDie();
    void callback_enemyDieEnd();
    void bringOn(CAvtEnemy& boss);

    int m_nLineTurn = 0;
    bool m_bKillSkillPlayed = false;
    bool m_bReviveSkillUsed = false;
    bool m_bMagicTurnEnd = false;
    std::optional<TurnEnd> m_endAfterTicks;  // set while damage over time is being shown
    CEffect* m_pEnemyDieEffect = nullptr;
    CEffect* m_pBossDieEffect = nullptr;
};

}  // namespace kavo
