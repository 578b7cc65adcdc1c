// The log of the player's recent fights in the dragon city.
#pragma once

#include "dragoncity/DragonRecords.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CDragonChallengeUI : public LayerDlg {
public:
    enum Tag { kCloseButton = 4, kList = 30 };

    static Ref<CDragonChallengeUI> create() { return makeInitialized<CDragonChallengeUI>(); }
    bool init();

    void RefreshChallengeView(const std::vector<CDragonChallengeLog::cl>& lines);
};

}  // namespace kavo
