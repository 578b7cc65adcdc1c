// After a defeat: offers the shop, hero levelling and weapon strengthening as ways to do better.
#pragma once

#include <array>

#include "battle/BattleComponent.h"

namespace kavo {

class FailurePanel : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;
    void onAnimEvent(CAnim& anim, std::string_view type, std::string_view movement) override;

    void gamedead();
    bool isShown() const { return m_panel->isVisible(); }
    void touch(Point point, TouchPhase phase);

private:
    Node* m_panel = nullptr;
    std::array<Node*, 3> m_offers{};
    Node* m_close = nullptr;
    CEffect* m_failEffect = nullptr;
};

}  // namespace kavo
