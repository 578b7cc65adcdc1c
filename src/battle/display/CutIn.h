// The darkened screen and the bands that announce the heroes' passive skills.
#pragma once

#include <array>
#include <span>

#include "battle/BattleComponent.h"

namespace kavo {

class Sprite;
struct Hero;

// Adds the hero's cut-in picture, hidden. Null when it has none.
Sprite* addCutInPortrait(Node& parent, const Hero& hero);

class CutIn : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    // One band for each of the slots, from the top.
    void show(std::span<const int> slots);
    void hide();

private:
    struct Band {
        Sprite* back = nullptr;
        Sprite* portrait = nullptr;  // either may be missing
        Sprite* title = nullptr;
    };

    Sprite* m_pCutinBg = nullptr;
    Sprite* m_pCutinFlash = nullptr;
    std::array<Band, kTeamSize> m_bands{};
};

}  // namespace kavo
