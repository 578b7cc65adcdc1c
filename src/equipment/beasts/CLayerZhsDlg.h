// Buys room for more summon-beast (zhaohuanshou) energy: one point, or all that are left.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerZhsDlg : public LayerDlg {
public:
    static Ref<CLayerZhsDlg> create() { return makeInitialized<CLayerZhsDlg>(); }
    bool init();

private:
    void choose(bool fillUp);
    void onOkClick();

    bool m_fillUp = false;
};

}  // namespace kavo
