// The animations that bring each page of the world map to life.
#pragma once

#include <vector>

namespace kavo {

class CEffect;
class ILayer;

class MapEffects {
public:
    // They start hidden.
    void build(ILayer& map);
    void hide();
    // Plays those of one page and hides the others.
    void refreshMapEft(int page);

private:
    struct Placed {
        int page;
        CEffect* effect;
    };

    std::vector<Placed> m_effects;
};

}  // namespace kavo
