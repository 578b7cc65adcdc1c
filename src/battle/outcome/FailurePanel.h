// After a defeat: offers the shop, hero levelling and weapon strengthening as ways to do better.
#pragma once

#include "battle/BattleComponent.h"

namespace kavo {

class FailurePanel : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;
};

}  // namespace kavo
