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
    // A card can still be played without action points; the walk's end deals with that.
    int moveCost() const { return state().m_nAP > 0 ? 1 : 0; }
    // Returns the card's slot, or kNoSlot.
    int holdCardAt(Point point);
    void putBack();
    void play(int slot);

    int m_nMoveCardSelect = kNoSlot;
    PerSlot<CEffect*> m_burstEffects{};
};

}  // namespace kavo
