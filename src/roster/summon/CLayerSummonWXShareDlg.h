// Offers to share a draw on WeChat, which is not open yet.
#pragma once

#include "ui/LayerDlg.h"

namespace kavo {

class CLayerSummonWXShareDlg : public LayerDlg {
public:
    enum Button { kShareButton = 2, kCancelButton = 3 };

    static Ref<CLayerSummonWXShareDlg> create() { return makeInitialized<CLayerSummonWXShareDlg>(); }
    bool init();

private:
    static void onClickShare();
    void onClickCancel() { removeFromParent(); }
};

}  // namespace kavo
