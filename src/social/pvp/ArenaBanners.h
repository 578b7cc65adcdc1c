// The animations that announce the rounds of a replayed fight, and its victory or defeat.
#pragma once

#include <array>
#include <string_view>

namespace kavo {

class CAnim;
class CEffect;
class ILayer;

class ArenaBanners {
public:
    explicit ArenaBanners(ILayer& screen);

    void announceRound(unsigned round);
    // Starts the result's animation, or starts it again.
    void showResult(bool won);
    // Takes the screen's completed movements. True when this one ends the result's animation.
    bool onComplete(CAnim* anim, std::string_view movement);

private:
    std::array<CEffect*, 3> m_rounds;
    CEffect* m_confetti;
    CEffect* m_victory;
    CEffect* m_defeat;
};

}  // namespace kavo
