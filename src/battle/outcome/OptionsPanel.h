// The panels that hold a running battle: the options with the collected loot and the way out, and the party's death.
#pragma once

#include "battle/BattleComponent.h"

namespace kavo {

enum class DeathReason { ActionPoints, Life, Time };

class OptionsPanel : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    void touchOptionsButton(Point point, TouchPhase phase);
    void touchOpenPanel(Point point, TouchPhase phase);

    // Greys the options button out for the rest of the battle, and closes every panel.
    void disable();
    // Starts the death sequence, unless it has run before.
    void trigger_deadUIShow(DeathReason reason);
};

}  // namespace kavo
