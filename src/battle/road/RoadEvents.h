// What happens on the cells that the party enters and at the end of a walk, and the change between the road view and
// the fight view.
#pragma once

#include <array>

#include "battle/BattleComponent.h"
#include "battle/road/RoadGrid.h"

namespace kavo {

class CAvtAction;
class CAvtItem;
class RoadFigure;

class RoadEvents : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;
    void onAnimEvent(CAnim& anim, std::string_view type, std::string_view movement) override;

    // Deals with what stands on the cell, and sees to it that the walk goes on afterwards.
    void enterCell(RoadCell cell);
    void callback_playerMoveEnd();
    void callback_playerCatchEnemy();
    void callback_playerCatchBoss();

    // Makes the enemy the fought one and switches to the fight view.
    void meetEnemy(CAvtEnemy& enemy);
    // Back to the road, where the interrupted walk goes on.
    void combat2move();
    bool isFightView() const { return m_bFightView; }

private:
    void approachBoss(CAvtEnemy& boss);
    void awaitMoveCard();
    bool hasWon() const;

    void callback_playerCatchItem(CAvtItem& chest);
    void callback_playerCatchAction(CAvtAction& tile);

    void move2combat(RoadFigure& met, std::function<void()> onArrival);
    void examine(RoadFigure& object, std::function<void()> onArrival);
    void moveLeader(Point target, std::function<void()> onArrival);
    void callback_combat2movePlayerAnimTransEnd();

    void openChest(CAvtItem& chest);
    void springAmbush(CAvtAction& tile);
    void giveTreasure(RoadFigure& holder, std::size_t visualKind, lootinfo loot);

    std::array<CEffect*, 3> m_pChestEffect{};
    bool m_bFightView = false;
    bool m_bOpeningWalkDone = false;
    int m_nBossWalk = 0;  // the walks made beyond the road's end
};

}  // namespace kavo
