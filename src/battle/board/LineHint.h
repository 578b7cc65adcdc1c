// On the early maps, suggests a line for a few seconds whenever the board is ready for one.
#pragma once

#include "battle/BattleComponent.h"
#include "battle/board/LinkMarkers.h"
#include "battle/board/rules/CardHand.h"

namespace kavo {

class LineHint : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    void refresh_combatCardLineTip();
    void show_combatCardLineTip(bool on);

private:
    bool isPartyInDanger() const;
    void blinkLink(int from, int to);
    void callback_combatCardLineTipEnd();

    std::array<LinkMarkers, 2> m_pCardLineTip{};  // towards the higher slot, and towards the lower
    PerSlot<CEffect*> m_pCardTipEffect{};
    Node* m_pCardTipTimer = nullptr;
};

}  // namespace kavo
