/*
 * Shows the offer with a share and a cancel button, and either of them closes the page.
 */
#include "main/system/CLayerSystemWXShare.h"

#include "core/platform/AppShell.h"
#include "ui/layout/Buttons.h"
#include "widgets/Menu.h"

namespace kavo {
namespace {

enum Tag { kShareButton = 2, kCancelButton = 3, kRewardLine = 4 };

}  // namespace

bool CLayerSystemWXShare::init() {
    LayerDlg::init(MsgType::EveryClaimant);
    buildScreen({.file = "system/weixinshare.xml", .animLayer = "CLayerSystemWXShare", .menuZ = 4});
    menu()->setTouchPriority(Menu::kDefaultPriority - 1);
    widget(this, kRewardLine)->setColor({255, 255, 0});
    bindButton(this, kShareButton, [this] { OnClickShare(); });
    bindButton(this, kCancelButton, [this] { removeFromParent(); });
    return true;
}

void CLayerSystemWXShare::OnClickShare() {
    // The second argument tells the shell which kind of share this is. The page doesn't wait for
    // an answer, and removing it comes last because that may release it.
    appShell().androidShareWX("", kShareFirst);
    removeFromParent();
}

}  // namespace kavo
