// What happens on the cells that the party enters and at the end of a walk, and the change between the road view and
// the fight view.
#pragma once

#include "battle/BattleComponent.h"

namespace kavo {

class RoadEvents : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;
    void onAnimEvent(CAnim& anim, std::string_view type, std::string_view movement) override;

    void callback_playerMoveEnd();
    void callback_playerCatchEnemy();
    void callback_playerCatchBoss();

    // Makes the enemy the fought one and switches to the fight view.
    void meetEnemy(CAvtEnemy& enemy);
    // Within the fight view: the next boss steps up in place of a beaten one, and the player's turn begins.
    void bringOnBoss(CAvtEnemy& boss);
    void combat2move();
    bool isFightView() const { return m_bFightView; }

private:
    bool m_bFightView = false;
};

}  // namespace kavo
