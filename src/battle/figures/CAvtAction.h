// A trigger tile on the road.
#pragma once

#include "battle/BattleStart.h"
#include "battle/figures/RoadFigure.h"

namespace kavo {

class CAvtEnemy;
class CEffect;

class CAvtAction : public RoadFigure {
public:
    static Ref<CAvtAction> create(std::uint32_t id, float scale = 1);

    void playTriggerEffect();

    actioninfo info;
    // The screen's; only some kinds of tile have them.
    WeakRef<CEffect> triggerEffect;
    WeakRef<CAvtEnemy> enemy;
};

}  // namespace kavo
