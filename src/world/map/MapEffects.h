// The animations that bring each page of the world map to life.
#pragma once

#include <vector>

namespace kavo {

class CEffect;
class ILayer;

class MapEffects {
public:
    // The effects of the pages start hidden; the drifting ones drift until the first refresh.
    void build(ILayer& map);
    // Hides the effects of the pages.
    void hide();
    // Plays those of one page and hides all the others.
    void refreshMapEft(int page);

private:
    struct Placed {
        int page;
        CEffect* effect;
    };

    std::vector<Placed> m_effects;
    std::vector<CEffect*> m_drifting;
};

}  // namespace kavo
