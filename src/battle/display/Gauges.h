// The action-point panel, with the summon-beast points in its corner and the costs that float up from it.
#pragma once

#include <array>

#include "battle/BattleComponent.h"

namespace kavo {

class CNumber;
class Sprite;

// The box of the large units digit, where gains and costs start.
inline constexpr Rect kActionPointBox{30, 456, 43, 57};

class Gauges : public BattleComponent {
public:
    using BattleComponent::BattleComponent;
    void build() override;

    // Shows that value, which may be a preview.
    void refresh_playerAP(int points);
    // Changes the party's action points and their preview, not below 0, and shows them.
    void addActionPoints(int change);
    // Floats the cost up from the units digit, on the next of a ring of numbers made once.
    void showAPSub(int cost);
    void fadeOutPanel();

private:
    using Digits = std::array<Sprite*, 2>;

    void init_playerAP(int points);
    void init_playerGFP(int points);
    // True when a picture has changed.
    bool showActionPoints(int points, bool red);

    Sprite* m_pPanel = nullptr;
    Digits m_pAPDigit{};
    Digits m_pGFSmallDigit{};
    std::array<CNumber*, 8> m_pAPSubNumber{};
    std::size_t m_nAPSubCursor = 0;
};

}  // namespace kavo
