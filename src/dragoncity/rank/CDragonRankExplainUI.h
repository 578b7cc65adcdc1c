// The rules of the dragon city's day or week ranking.
#pragma once

#include "dragoncity/rank/DragonRanking.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CDragonRankExplainUI : public LayerDlg {
public:
    enum Tag { kDayTitle = 2, kWeekTitle = 3, kCloseButton = 4, kRulesText = 5 };

    static Ref<CDragonRankExplainUI> create(TypeDragonRank type) { return makeInitialized<CDragonRankExplainUI>(type); }
    bool init(TypeDragonRank type);
};

}  // namespace kavo
