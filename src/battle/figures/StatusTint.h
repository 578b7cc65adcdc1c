// Shows a timed state on a figure, by a glow and a tint.
#pragma once

#include "battle/rules/SkillListener.h"

namespace kavo {

class CAvatar;

// The states of the figure's side, whose tint it takes when one of its own ends.
struct SideStatus {
    bool burning = false;
    bool poisoned = false;
};

// The figure needs its effect set.
void showStatus(CAvatar& figure, StatusMark mark, bool shown, SideStatus side);

}  // namespace kavo
