// The animated figure on a detail screen.
#pragma once

#include <string_view>

#include "base/Geometry.h"

namespace kavo {

class CAnim;
class ILayer;
struct zhanhunziyuaninfo;

class UnitFigure {
public:
    explicit UnitFigure(ILayer& screen) : m_screen(screen) {}

    // Replaces the figure; a null record leaves none.
    void show(const zhanhunziyuaninfo* resource, Point at, float scale = 1);
    void slideTo(Point to, float seconds);
    void hide();

    // Makes it cheer, unless it is still cheering. Pass the screen's movement events on so that it comes to rest.
    void poke();
    void onMovementEvent(const CAnim* anim, std::string_view type);

private:
    void rest();

    ILayer& m_screen;
    CAnim* m_anim = nullptr;  // in the screen's animation list
    bool m_resting = false;
};

}  // namespace kavo
