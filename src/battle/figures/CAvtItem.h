// A chest on the road.
#pragma once

#include "battle/BattleStart.h"
#include "battle/figures/RoadFigure.h"

namespace kavo {

class CAvtItem : public RoadFigure {
public:
    static Ref<CAvtItem> create(std::uint32_t id, float scale = 1) {
        return make<CAvtItem>(id, FigureKind::BoardObject, scale);
    }

    // From its row of the chest table.
    std::uint32_t kind = 0;
    std::uint32_t visualKind = 0;
    lootinfo loot;
};

}  // namespace kavo
