/*
 * Builds a dialog with two buttons: one just removes it, the other first sends the `RateGame`
 * request through `OnBtnGoClick` and then removes it too, without waiting for a reply.
 */
#include "main/system/CLayerJudge.h"

#include "core/net/Requests.h"
#include "ui/layout/Buttons.h"
#include "widgets/Menu.h"

namespace kavo {
namespace {

enum Tag { kBackButton = 10, kGoButton = 11 };

}  // namespace

bool CLayerJudge::init() {
    LayerDlg::init(MsgType::EveryClaimant);
    buildScreen({.file = "system/judge.xml", .menuZ = 4});
    menu()->setTouchPriority(Menu::kDefaultPriority - 1);
    bindButton(this, kBackButton, [this] { removeFromParent(); });
    bindButton(this, kGoButton, [this] { OnBtnGoClick(); });
    return true;
}

void CLayerJudge::OnBtnGoClick() {
    sendRequest(msg::RateGame);
    removeFromParent();
}

}  // namespace kavo
