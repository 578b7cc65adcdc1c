/*
 * Hands web view calls to the app shell. Showing takes two steps, first the box and then the page;
 * fractions of a pixel are cut off, so 10.9 becomes 10.
 */
#include "core/login/CWebView.h"

#include "core/platform/AppShell.h"

namespace kavo {

void CWebView::showWebView(const std::string& url, const Rect& box) {
    appShell().displayWebView(static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
                              static_cast<int>(box.height));
    updateURL(url);
}

void CWebView::updateURL(const std::string& url) {
    appShell().updateURL(url);
}

void CWebView::removeWebView() {
    appShell().removeWebView();
}

}  // namespace kavo
