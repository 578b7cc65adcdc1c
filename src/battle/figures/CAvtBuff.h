// A pick-up on the road.
#pragma once

#include "battle/figures/RoadFigure.h"
#include "core/data/tables/BattleTables.h"

namespace kavo {

class CAvtBuff : public RoadFigure {
public:
    static Ref<CAvtBuff> create(std::uint32_t id, float scale = 1) {
        return make<CAvtBuff>(id, FigureKind::BoardObject, scale);
    }

    // Null resets the record to its defaults, so nothing of an earlier buff remains; otherwise the
    // tile keeps its own copy.
    void setBuffInfo(const buffinfo* buff) { info = buff ? *buff : buffinfo{}; }

    buffinfo info;
};

}  // namespace kavo
