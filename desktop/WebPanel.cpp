/*
 * Shows a page as plain text in a scrolling panel. `load` puts up a waiting notice and sends a
 * download, whose end leads to `showPage`, which reads the saved file back and extracts its text.
 * Notice, page and error alike go through `showText`, which fits the scrolled area to the new
 * text.
 */
#include "WebPanel.h"

#include <algorithm>
#include <climits>

#include "PageText.h"
#include "core/net/CHttpMgr.h"
#include "files/Files.h"
#include "render/Label.h"
#include "widgets/ScrollView.h"

namespace kavo::desktop {
namespace {

constexpr Rgba kPaper{250, 244, 228, 255};
constexpr Color kInk{58, 44, 32};
constexpr float kMargin = 16;
constexpr float kFontSize = 19;
// Pages of many screens of news; a larger one would make a text too large to draw.
constexpr std::size_t kMaxPageSize = 1 << 20;

}  // namespace

WebPanel::WebPanel(const Rect& box) {
    initWithColor(kPaper, box.size());
    setPosition(box.origin());
    setZOrder(INT_MAX);

    m_view = addChild(ScrollView::create(box.size()));
    m_view->setDirection(ScrollDirection::Vertical);
    m_view->setTouchPriority(INT_MIN);
    m_view->setSwallowsTouches(true);

    // The height of 0 leaves the label as tall as its wrapped text, which `showText` measures.
    m_text = m_view->addChild(Label::create("", "Arial", kFontSize, {box.width - 2 * kMargin, 0}, TextAlignment::Left));
    m_text->setAnchorPoint({0, 1});
    m_text->setColor(kInk);
}

void WebPanel::load(const std::string& url) {
    showText("Loading...");
    const auto request = CHttpUnit::download(url, files::writableFolder() + "webview.html", "webview");
    request->maxSize = kMaxPageSize;
    request->onCompleted = guarded(this, [this](const CHttpHandle& download) { showPage(download); });
    CHttpMgr::getInstance()->send(request);
}

void WebPanel::showPage(const CHttpHandle& download) {
    const auto html = download.succeeded ? files::read(download.unit->sourceName(), kMaxPageSize) : std::nullopt;
    showText(html ? pageText(*html) : "This page could not be loaded.\n\n" + download.error);
}

void WebPanel::showText(const std::string& text) {
    m_text->setString(text);
    const Size view = m_view->getViewSize();
    // Measured after `setString`, and at least as tall as the view, so that a short text still
    // starts at the top: in a view 400 high, a text of 100 gives 400 and one of 1000 gives 1032.
    const float height = std::max(view.height, m_text->getContentSize().height + 2 * kMargin);
    m_view->setContainerSize({view.width, height});
    m_text->setPosition({kMargin, height - kMargin});
    m_view->scrollToTop();
}

}  // namespace kavo::desktop
