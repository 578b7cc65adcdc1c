// Shows one summon beast in full (zhaohuanshou chakan: view a summon beast).
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerZhsckDlg : public LayerDlg {
public:
    static Ref<CLayerZhsckDlg> create() { return makeInitialized<CLayerZhsckDlg>(); }
    bool init();

    // By the beast's place in the player's list; an index past its end is ignored.
    void SetSummonInfo(std::size_t index);
};

}  // namespace kavo
