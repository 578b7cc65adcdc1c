// The life bars of the party and of the fought enemy. Life is taken and given through them.
#pragma once

#include "battle/fight/Damage.h"

namespace kavo {

class CNumber;
class Sprite;

class LifeBars : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    // A preview only shows the change. True when the party has no life left.
    bool refresh_playerLifeBar(int change, bool preview);
    // When a skill has just changed the party's life from `before`, lets the bar run through that change.
    void followSkill(int before);
    float partyBarY() const;

    void show_enemyLifeBar(bool shown);
    void refresh_enemyLifeBar_Damage(int damage);
    void refresh_enemyLifeBar_Normal();
    // Also shows the line's total.
    void refresh_enemyLifeBar_Preview(LineTypes line);

private:
    void init_playerLifeBar();
    void init_enemyLifeBar();
    void refresh_enemyLifeBar(int life, bool preview);
    void drainEnemyBar(float fraction);
    // An emptied bar leaves only its frames.
    void callback_enemyLifeBarRefreshEnd();

    Sprite* m_pPartyLifeBack = nullptr;
    Sprite* m_pPartyLifeFront = nullptr;
    CNumber* m_pPartyLifeNumber = nullptr;
    CEffect* m_pPartyLifeGlow = nullptr;

    Node* m_pEnemyLifeBar = nullptr;
    Sprite* m_pEnemyLifeBack = nullptr;
    Sprite* m_pEnemyLifeFront = nullptr;
    Sprite* m_pEnemyLifeMarker = nullptr;
};

}  // namespace kavo
