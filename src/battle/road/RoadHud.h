// The bar that shows how far the party has come, the rating panel that replaces it at the boss, and the two
// explanations that show while a finger rests on them.
#pragma once

#include <array>

#include "battle/BattleComponent.h"

namespace kavo {

class CNumber;

class RoadHud : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    // Slides the marker, in the time of one step, to where that column lies on the bar.
    void refresh_knightPos(int column);
    void refreshDistance();

    void showRatingPanel();
    // The count, the limit of the rating that it still earns, and that rating's stars.
    void showBossAttacks(int count);

    void touchInFight(Point point, TouchPhase phase);

private:
    void buildRatingPanel();
    void buildLengthBar();
    void trigger_enemyDetailTouched(Point point, TouchPhase phase);
    void trigger_victoryLevelTipTouched(Point point, TouchPhase phase);

    Node* m_lengthBar = nullptr;
    Node* m_marker = nullptr;
    CNumber* m_distance = nullptr;

    Node* m_ratingPanel = nullptr;
    CNumber* m_pStarCountNumber = nullptr;
    CNumber* m_pStarLimitNumber = nullptr;
    std::array<Node*, 3> m_pStar{};
    Node* m_questionMark = nullptr;
    Node* m_explanation = nullptr;
};

}  // namespace kavo
