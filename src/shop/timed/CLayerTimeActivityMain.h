// The overview of the timed activities: five battles in a chain, each opened by winning the one before it.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerTimeActivityMain : public LayerDlg {
public:
    enum Tag { kBackButton = 3, kFirstActivityButton = 5, kFirstLockMark = 10 };

    static Ref<CLayerTimeActivityMain> create() { return makeInitialized<CLayerTimeActivityMain>(); }
    bool init();

    // A lock stays on each activity after the first until the one before it is won.
    void RefreshActivityMain();

private:
    void onActivityClick(int index);
};

}  // namespace kavo
