// Offers to share the game on WeChat (WX: weixin). The app shell does the sharing and reports when it is done.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerSystemWXShare : public LayerDlg {
public:
    static Ref<CLayerSystemWXShare> create() { return makeInitialized<CLayerSystemWXShare>(); }
    bool init();

private:
    void OnClickShare();
};

}  // namespace kavo
