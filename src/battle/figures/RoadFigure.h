// A figure that stands on a cell of the road until the party has dealt with it.
#pragma once

#include "battle/figures/CAvatar.h"

namespace kavo {

class RoadFigure : public CAvatar {
public:
    bool isAt(int atColumn, int atRow) const { return column == atColumn && row == atRow; }

    int column = 0;
    int row = 0;
    // Beaten, opened, picked up or triggered.
    bool taken = false;
};

}  // namespace kavo
