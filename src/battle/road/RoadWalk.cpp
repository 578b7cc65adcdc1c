/*
 * Walks the party along a move card's path, one step at a time. trigger_playerMove loads the steps
 * and the cells they lead to, and the walk starts at once or after the markers have flashed. For
 * each step the objects, scenery and markers slide past the party, and the board's arrival
 * callback then records the new cell and hands it to RoadEvents. The walk rests there until goOn,
 * goOnAfter or cutShort is called.
 */
#include "battle/road/RoadWalk.h"

#include <algorithm>
#include <numeric>

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CAvtPlayer.h"
#include "battle/road/RoadEvents.h"
#include "battle/road/RoadHud.h"
#include "battle/road/RoadObjects.h"
#include "battle/road/RoadView.h"

namespace kavo {
namespace {

constexpr int kMarkerZ = 2;
constexpr float kMarkerDelay = 0.1f;

}  // namespace

void RoadWalk::build() {
    m_windowCell = partyCell();
    for (CEffect*& marker : m_pRoadEffect) {
        marker = screen().initEffectbyName("lujing_eft", {}, kMarkerZ);
        marker->setAlphaBlend();
    }
}

bool RoadWalk::WillBattle(int kind) const {
    return std::ranges::any_of(RoadGrid::route(partyCell(), kind), [this](RoadCell cell) {
        const CAvtEnemy* enemy = part<RoadObjects>().enemyAt(cell);
        return enemy && enemy->isVisible();
    });
}

void RoadWalk::trigger_playerMove(int kind, bool instant) {
    m_steps = movePattern(kind);
    m_PathCell = RoadGrid::route(partyCell(), kind);
    m_nRoadPathIndex = 0;
    // A kind without steps starts no walk, so no arrival and no end of the move are reported for
    // it.
    if (m_steps.empty()) return;

    part<RoadView>().board().drawPath(m_steps);
    if (instant) {
        refresh_roadMove();
    } else {
        flashPath();
    }
}

void RoadWalk::flashPath() {
    for (std::size_t marker = 0; marker < m_steps.size(); ++marker) {
        m_pRoadEffect[marker]->stopAllAction();
        m_pRoadEffect[marker]->setPosition(markerPosition(marker, 0));
        // Marker 0 is due at once, marker 1 after 0.1 s, marker 2 after 0.2 s; the last one to
        // flash sets the party off.
        layer(BattleLayer::Road).runAction(act::after(kMarkerDelay * static_cast<float>(marker), [this, marker] {
            callback_roadPathBoom(marker);
        }));
    }
}

void RoadWalk::callback_roadPathBoom(std::size_t marker) {
    m_pRoadEffect[marker]->showOnce();
    if (marker + 1 == m_steps.size()) refresh_roadMove();
}

// A marker stands on the cell that its step leads to.
Point RoadWalk::markerPosition(std::size_t marker, std::size_t stepsTaken) const {
    const auto after = [this](std::size_t count) {
        return std::accumulate(m_steps.begin(), m_steps.begin() + static_cast<std::ptrdiff_t>(count), RoadCell{});
    };
    // With three steps of {1, 0}, marker 2 is at {2, 0} after one step, and marker 0 ends at {-2,
    // 0}. value() throws for a cell out of sight, so cells just passed must have a screen position
    // too.
    return screenPosOf(after(marker + 1) - after(stepsTaken)).value();
}

void RoadWalk::refresh_roadMove() {
    CAvtPlayer& leader = part<Heroes>().leader();
    if (leader.state() != FigureState::Running) leader.playRun();

    for (std::size_t marker = 0; marker < m_steps.size(); ++marker) {
        m_pRoadEffect[marker]->stopAllAction();
        m_pRoadEffect[marker]->runAction(act::moveTo(kStepSeconds, markerPosition(marker, m_nRoadPathIndex + 1)));
    }
    const RoadCell step = m_steps[m_nRoadPathIndex];
    // Hiding everything first drops the objects that are no longer near; placeAll shows just those
    // that are.
    part<RoadObjects>().hideAll();
    part<RoadObjects>().placeAll(step);
    part<RoadView>().scroll(step, [this] { callback_roadMoveEnd(); });
    // The party's column changes only on arrival, so the step is added here.
    part<RoadHud>().refresh_knightPos(state().m_nPartyCol + step.column);
}

void RoadWalk::callback_roadMoveEnd() {
    // An arrival that comes after finish or cutShort finds no steps left and must not read past
    // the path.
    if (!hasStepsLeft()) return;
    m_windowCell = m_PathCell[m_nRoadPathIndex++];
    state().m_nPartyCol = m_windowCell.column;
    state().m_nPartyRow = m_windowCell.row;
    part<RoadHud>().refreshDistance();
    // Comes last, so that the event finds the party already on its new cell.
    part<RoadEvents>().enterCell(m_windowCell);
}

void RoadWalk::goOn() {
    if (hasStepsLeft()) {
        refresh_roadMove();
    } else {
        screen().callback_playerMoveEnd();
    }
}

void RoadWalk::goOnAfter(float seconds) {
    layer(BattleLayer::Road).runAction(act::after(seconds, [this] { goOn(); }));
}

void RoadWalk::cutShort() {
    // With 2 of 5 steps taken, the span shrinks to those 2, so goOn sees none left and ends the
    // move. The shared step table is untouched.
    m_steps = m_steps.first(m_nRoadPathIndex);
    goOn();
}

void RoadWalk::finish() {
    part<RoadView>().board().recentre();
    m_steps = {};
    m_nRoadPathIndex = 0;
}

}  // namespace kavo
