// The random-unit page: a summon pane inside the opening, from which the story goes on to the starting team.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerRandUnit : public LayerDlg {
public:
    enum Button { kOkButton = 2002 };

    static Ref<CLayerRandUnit> create() { return makeInitialized<CLayerRandUnit>(); }
    bool init();

    // The summon pane calls this when the player is done with it.
    void refreshlayer() override;

private:
    void onOKClick() { refreshlayer(); }
};

}  // namespace kavo
