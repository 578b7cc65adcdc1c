// The darkened screen and the bands that announce the heroes' passive skills.
#pragma once

#include <array>
#include <span>

#include "battle/BattleComponent.h"
#include "battle/display/CutInBand.h"

namespace kavo {

class CutIn : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    // One band for each of the slots, from the top.
    void show(std::span<const int> slots);
    void hide();

private:
    Sprite* m_pCutinBg = nullptr;
    Sprite* m_pCutinFlash = nullptr;
    std::array<CutInBand, kTeamSize> m_bands{};
};

}  // namespace kavo
