// The presentation of a win: the fanfare, the panel on which gold and experience are counted in, and the stars.
#pragma once

#include "battle/BattleComponent.h"

namespace kavo {

class ResultPanel : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;
    void update();
};

}  // namespace kavo
