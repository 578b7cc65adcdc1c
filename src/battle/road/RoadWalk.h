// The party's walk along the path of a move card, cell by cell.
#pragma once

#include <array>
#include <span>

#include "battle/BattleComponent.h"
#include "battle/road/RoadGrid.h"

namespace kavo {

class RoadWalk : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    // `instant` sets off without first flashing the path.
    void trigger_playerMove(int kind, bool instant);
    // Whether the path of this move card leads onto an enemy that is in view.
    bool WillBattle(int kind) const;

    RoadCell partyCell() const { return {state().m_nPartyCol, state().m_nPartyRow}; }
    // The cell that the road is seen from. It is the party's, unless the party has been put elsewhere without walking.
    RoadCell windowCell() const { return m_windowCell; }

    bool hasStepsLeft() const { return m_nRoadPathIndex < m_steps.size(); }
    // The next step or, after the last, the end of the walk.
    void goOn();
    void goOnAfter(float seconds);
    // Ends the walk on the cell that the party has reached.
    void cutShort();
    // Forgets a walk that has ended.
    void finish();

private:
    void flashPath();
    void callback_roadPathBoom(std::size_t marker);
    Point markerPosition(std::size_t marker, std::size_t stepsTaken) const;
    void refresh_roadMove();
    void callback_roadMoveEnd();

    std::span<const RoadCell> m_steps;
    std::vector<RoadCell> m_PathCell;  // the cell after each step
    std::size_t m_nRoadPathIndex = 0;  // the steps taken
    RoadCell m_windowCell;
    std::array<CEffect*, kLongestMove> m_pRoadEffect{};
};

}  // namespace kavo
