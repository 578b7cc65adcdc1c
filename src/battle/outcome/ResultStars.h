// The stars of a win, and the banner with the prize for a map's first three.
#pragma once

#include <array>

#include "battle/CLayerCombat.h"
#include "battle/outcome/OutcomeMessages.h"

namespace kavo {

class CNumber;

class ResultStars {
public:
    void build(CLayerCombat& screen, Node& panel);

    // One after the other.
    void award(int count);
    void passBanner(int prize);
    void onEffectComplete(const CAnim& effect);

private:
    struct Star {
        Node* picture = nullptr;
        CEffect* landing = nullptr;
        CEffect* sparkle = nullptr;
    };

    std::array<Star, kMostStars> m_stars;
    Node* m_banner = nullptr;
    CNumber* m_prize = nullptr;
    CEffect* m_bannerEffect = nullptr;
};

}  // namespace kavo
