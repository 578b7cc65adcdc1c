// Closes a screen that has an animation layer of its own.
#pragma once

#include "ui/ILayer.h"

namespace kavo {

// Removes the screen, and makes the one that it lay on the place of new animations again.
inline void returnToOpener(ILayer& screen) {
    auto* opener = dynamic_cast<ILayer*>(screen.getParent());
    screen.removeFromParent();
    if (opener) opener->refreshAnimLayer();
}

}  // namespace kavo
