// The growth screen: a frame with a back button around its one page, the level-up.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerEvolve : public LayerDlg {
public:
    static Ref<CLayerEvolve> create() { return makeInitialized<CLayerEvolve>(); }
    bool init();

    // The page hides the frame's buttons while its picker is open.
    void ShowMenu(bool visible);

private:
    void OnBtnBackClick();
};

}  // namespace kavo
