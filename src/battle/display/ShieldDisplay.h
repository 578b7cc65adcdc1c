// A boss's divine shield: the dome around it and the icons of the layers that are left.
#pragma once

#include <array>

#include "battle/BattleComponent.h"

namespace kavo {

class ShieldDisplay : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    // The icons are hidden until the boss is met.
    void showIcons();
    // The icons and the dome.
    void hide();
    void RefreshShield(const CDivineShield& shield);

    // The dome of a shield that is up.
    void playIdle();
    bool isIdleShown() const;
    // The dome is there, at rest or warding off a hit.
    bool isDomeShown() const;

    void PlayShieldDefendEft();
    void PlayShieldBrokenEft();
    void PlayRebornEft();
    void PlayIconBrokenEft(int index);

    void onAnimEvent(CAnim& anim, std::string_view type, std::string_view movement) override;

private:
    Node* m_pShieldIconNode = nullptr;
    CEffect* m_pShieldIdleEffect = nullptr;
    CEffect* m_pShieldDefendEffect = nullptr;
    CEffect* m_pShieldBrokenEffect = nullptr;
    CEffect* m_pRebornEffect = nullptr;
    std::array<CEffect*, CDivineShield::kMaxLayers> m_pIconBrokenEffect{};
};

}  // namespace kavo
