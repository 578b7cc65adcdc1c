// Lets the guide's demonstrations move a make-believe finger over the scripted battle, if one is running.
// Reached through `CSingleton<CCombatTutorialMgr>`.
#pragma once

#include <functional>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace kavo {

class CCombatTutorialMgr {
public:
    // The screen is forgotten when it dies.
    template <class Screen>
    void setBattle(Screen* screen) {
        m_touchesMoved = guarded(screen, [screen](Point point) { screen->touchesMoved(point); });
    }

    void touchesMoved(Point point) const {
        if (m_touchesMoved) m_touchesMoved(point);
    }

private:
    std::function<void(Point)> m_touchesMoved;
};

}  // namespace kavo
