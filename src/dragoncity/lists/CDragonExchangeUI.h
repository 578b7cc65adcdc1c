// The exchange of dragon-city points for the rewards of the exchange table. The server decides each exchange.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CDragonExchangeUI : public LayerDlg {
public:
    enum Tag { kCloseButton = 4, kScore = 6, kList = 30 };

    static Ref<CDragonExchangeUI> create() { return makeInitialized<CDragonExchangeUI>(); }
    bool init();

    void RefreshScoreShow();

private:
    void RefreshExchangeView();
};

}  // namespace kavo
