/*
 * Lays out the dialog, binds its close button and opens the web view over it, then removes the
 * view when the dialog leaves the scene.
 */
#include "core/login/WebPageDlg.h"

#include "core/login/CWebView.h"
#include "core/platform/AppShell.h"
#include "ui/layout/Buttons.h"
#include "widgets/Menu.h"

namespace kavo {
namespace {

constexpr int kCloseButton = 2;

Rect inScreenPixels(const Rect& box) {
    const Size frame = appShell().frameSize();
    // Each axis has its own factor: a frame twice the design width but of equal height doubles
    // only x and width.
    const float scaleX = frame.width / kDesignSize.width;
    const float scaleY = frame.height / kDesignSize.height;
    return {box.x * scaleX, box.y * scaleY, box.width * scaleX, box.height * scaleY};
}

}  // namespace

bool WebPageDlg::init(std::string_view layoutFile, const std::string& url, const Rect& viewBox) {
    LayerDlg::init(MsgType::EveryClaimant);
    buildScreen({.file = layoutFile, .menuZ = 3});
    menu()->setTouchPriority(Menu::kDefaultPriority - 1);
    bindCloseButton(this, kCloseButton);
    CWebView::showWebView(url, inScreenPixels(viewBox));
    return true;
}

void WebPageDlg::onExit() {
    // The dialog holds no handle to the view, so it is closed by this explicit call.
    CWebView::removeWebView();
    LayerDlg::onExit();
}

}  // namespace kavo
