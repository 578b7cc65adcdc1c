/*
 * Builds two displays that share the top of the screen and switches from the length bar to the
 * rating panel when the boss is met. The panel exists from the start but hidden, so attack counts
 * can be written to it before it shows. Touches in a fight go to both explanations, and each
 * decides by itself whether the finger is on its spot.
 */
#include "battle/road/RoadHud.h"

#include <algorithm>

#include "actions/Actions.h"
#include "battle/BattleLayout.h"
#include "battle/TouchButton.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CSixPoly.h"
#include "battle/road/RoadGrid.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"
#include "ui/widgets/CNumber.h"

namespace kavo {
namespace {

constexpr Point kMarkerStart = GetScreenPos(10, 46, 54, 41);
constexpr float kMarkerTravel = 372;

// The boss's attacks that cost the third and the second star, and what the panel shows as the limit after that.
constexpr int kThreeStarLimit = 2;
constexpr int kTwoStarLimit = 4;
constexpr int kOneStarLimit = 9;

CNumber* addNumber(Node* parent, const Rect& box) {
    return addAt(parent, CNumber::create(CNumber::Style::Yellow), {.at = GetScreenPos(box)});
}

}  // namespace

void RoadHud::build() {
    buildRatingPanel();
    buildLengthBar();
}

void RoadHud::buildRatingPanel() {
    m_ratingPanel = layer(BattleLayer::Hud).addChild(Node::create());
    m_ratingPanel->setVisible(false);
    const auto add = [this](std::string_view picture, const Rect& box) {
        return addSprite(m_ratingPanel, picture, {.at = GetScreenPos(box)});
    };
    add("combat/battle_pingji_bg.png", {0, 42, 480, 34});
    m_pStarCountNumber = addNumber(m_ratingPanel, {165, 49, 19, 23});
    add("combat/battle_pingji_slash.png", {188, 48, 14, 24});
    m_pStarLimitNumber = addNumber(m_ratingPanel, {205, 49, 19, 23});
    for (std::size_t i = 0; i < m_pStar.size(); ++i) {
        // The stars stand 35 apart, at 236, 271 and 306.
        m_pStar[i] = add("combat/battle_pingji_star.png", {236 + 35 * i, 45, 30, 28});
    }
    m_questionMark = add("combat/interface_wenhao.png", {403, 43, 33, 32});
    m_explanation = add("combat/interface_shuoming.png", {130, 76, 200, 109});
    m_explanation->setVisible(false);
    // Sets the numbers and stars for a fight without attacks: 0 of 2, with three stars.
    showBossAttacks(0);
}

void RoadHud::buildLengthBar() {
    m_lengthBar = layer(BattleLayer::Hud).addChild(Node::create());
    addSprite(m_lengthBar, "combat/battle_maplength.png", {.at = GetScreenPos(15, 42, 412, 45)});
    m_marker = addSprite(m_lengthBar, "combat/battle_maplength_playerpos.png", {.at = kMarkerStart});
    m_distance = addNumber(m_lengthBar, {431, 52, 31, 30});
    refreshDistance();
}

void RoadHud::refresh_knightPos(int column) {
    // Keeps the division below from failing on a road of length zero.
    const int length = std::max(state().m_nRoadLength, 1);
    // The party walks on beyond the road's end to reach the boss, so the share stops at 1. Column
    // 25 of 50 gives 0.5 and moves the marker 186 from its start.
    const float share = static_cast<float>(std::min(column, length)) / static_cast<float>(length);
    // A slide still under way would pull against the new one, as both set the position.
    m_marker->stopAllActions();
    m_marker->runAction(act::moveTo(kStepSeconds, kMarkerStart + Point(kMarkerTravel * share, 0)));
}

void RoadHud::refreshDistance() {
    m_distance->setNumber(state().m_nRoadLength - state().m_nPartyCol);
}

void RoadHud::showRatingPanel() {
    m_ratingPanel->setVisible(true);
    m_lengthBar->setVisible(false);
}

void RoadHud::showBossAttacks(int count) {
    m_pStarCountNumber->setNumber(count);
    // The limits are exclusive: 1 attack shows limit 2 and three stars, 2 attacks show 4 and two
    // stars, 4 attacks show 9 and one star. The first star is never hidden.
    m_pStarLimitNumber->setNumber(count < kThreeStarLimit ? kThreeStarLimit
                                  : count < kTwoStarLimit ? kTwoStarLimit
                                                          : kOneStarLimit);
    m_pStar[2]->setVisible(count < kThreeStarLimit);
    m_pStar[1]->setVisible(count < kTwoStarLimit);
}

void RoadHud::touchInFight(Point point, TouchPhase phase) {
    trigger_enemyDetailTouched(point, phase);
    trigger_victoryLevelTipTouched(point, phase);
}

// Without a current enemy, or with one that has no chart, the touch has no effect. Lifting the
// finger hides the chart wherever it happens.
void RoadHud::trigger_enemyDetailTouched(Point point, TouchPhase phase) {
    const CAvtEnemy* enemy = screen().m_pCurEnemy;
    if (CSixPoly* chart = enemy ? enemy->chart.get() : nullptr) {
        chart->setVisible(phase != TouchPhase::Ended && g_EnemyDetailRect.contains(point));
    }
}

void RoadHud::trigger_victoryLevelTipTouched(Point point, TouchPhase phase) {
    m_explanation->setVisible(phase != TouchPhase::Ended && isTouchOn(m_questionMark, point));
}

}  // namespace kavo
