// The sound settings. A switch acts at once and is stored when the page goes away.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerSetting : public LayerDlg {
public:
    static Ref<CLayerSetting> create() { return makeInitialized<CLayerSetting>(); }
    ~CLayerSetting() override;
    bool init();

private:
    void switchMusic(bool on);
    void switchEffects(bool on);
    void showSwitches();
};

}  // namespace kavo
