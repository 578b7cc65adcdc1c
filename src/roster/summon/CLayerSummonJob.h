// Lets the player choose one of the four job altars. It is a child of the summon pane.
#pragma once

#include "core/data/tables/UnitInfoBase.h"
#include "ui/LayerDlg.h"

namespace kavo {

class CLayerSummonJob : public LayerDlg {
public:
    enum Button { kBackButton = 1, kFirstJobButton = 10 };

    static Ref<CLayerSummonJob> create() { return makeInitialized<CLayerSummonJob>(); }
    bool init();

private:
    void onBtnSelJobClick(Job job);
};

}  // namespace kavo
