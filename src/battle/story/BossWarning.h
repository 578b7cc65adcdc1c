// The flashing banner, between two rows of running stripes, that announces the boss.
#pragma once

#include <array>

#include "battle/BattleComponent.h"

namespace kavo {

class BossWarning : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    void trigger_bossTips(bool on);

private:
    void callback_bossTipsBlink();

    Node* m_pBossWarn = nullptr;  // holds everything
    Node* m_pBossWarnA = nullptr;
    Node* m_pBossWarnB = nullptr;
    std::array<std::array<Node*, 5>, 2> m_pBossWarnStripe{};
};

}  // namespace kavo
