// One finger on the screen, in design points from the bottom-left corner.
#pragma once

#include <span>

#include "base/Geometry.h"

namespace kavo {

struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;
    Point startLocation;

    Point delta() const { return location - previousLocation; }
};

// Never empty.
using TouchSet = std::span<const Touch>;

}  // namespace kavo
