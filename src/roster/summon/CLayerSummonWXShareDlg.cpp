/*
 * Shows the share dialog, where the share button only raises a tip and leaves the dialog open,
 * while the cancel button removes it.
 */
#include "roster/summon/CLayerSummonWXShareDlg.h"

#include "ui/circlescene.h"
#include "ui/layout/Buttons.h"

namespace kavo {

bool CLayerSummonWXShareDlg::init() {
    buildScreen({.file = "summon/weixinshare.xml", .animLayer = "CLayerSummonWXShareDlg", .menuZ = 200});
    bindButton(this, kShareButton, onClickShare);
    bindButton(this, kCancelButton, [this] { onClickCancel(); });
    return true;
}

void CLayerSummonWXShareDlg::onClickShare() {
    showTip("dragon_no_open");
}

}  // namespace kavo
