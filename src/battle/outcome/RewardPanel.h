// The scrolling list of what a win has brought, with the buttons that close the battle or climb the tower.
#pragma once

#include "battle/BattleComponent.h"

namespace kavo {

class RewardPanel : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;
};

}  // namespace kavo
