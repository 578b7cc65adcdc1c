// Holding, previewing and playing a move card on the road.
#pragma once

#include "battle/BattleComponent.h"
#include "battle/board/rules/CardHand.h"

namespace kavo {

class MoveCards : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    // While auto battle is switched on, these three heed only its own touches.
    void trigger_moveCardTouchBegin(Point point, bool autoMove);
    void refresh_moveCardTouch(Point point, bool autoMove);
    void trigger_moveCardTouchEnd(Point point, bool autoMove);
    // Puts a held card back unplayed.
    void cancelTouch();

private:
    void hold(int slot);
    void putBack();
    void play(int slot);
    void callback_moveCardBoom(int slot);

    int m_nMoveCardSelect = kNoSlot;
    PerSlot<CEffect*> m_burstEffects{};
};

}  // namespace kavo
