// The party's walk along the path of a move card, cell by cell.
#pragma once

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

private:
};

}  // namespace kavo
