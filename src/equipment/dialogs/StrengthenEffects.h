// The celebration of a strengthened item: a hammer blow, then a flash and a caption by the number of levels gained.
#pragma once

#include <array>

namespace kavo {

class CAnim;
class CEffect;
class ILayer;

class StrengthenEffects {
public:
    // The effects belong to the screen, which reports their completion to `onComplete`.
    void addTo(ILayer& screen);

    void showHammerEffect(unsigned levelsGained);
    // True when this ends the celebration.
    bool onComplete(CAnim& anim);

private:
    struct Success {
        CEffect* flash = nullptr;
        CEffect* caption = nullptr;
    };

    void showchenggongeft();

    CEffect* m_hammer = nullptr;
    std::array<Success, 3> m_successes;  // ordinary, great and super
    unsigned m_levelsGained = 0;
};

}  // namespace kavo
