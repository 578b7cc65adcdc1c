/*
 * Supplies the shared page set-up and row parts of the shop's lists. A page calls loadPage()
 * first, as list() is null until then.
 */
#include "shop/store/ShopTab.h"

#include "ui/layout/Lists.h"
#include "ui/layout/LoadXml.h"

namespace kavo {
namespace {

constexpr int kListTagInFile = 1111;

}  // namespace

void ShopTab::loadPage(std::string_view file, Menu* menu, int tagBase) {
    LoadXml(file, this, menu, tagBase);
    // The list's tag depends on the page's base: 84000 gives 85111. The layout must already be
    // loaded for it to be found.
    m_list = widget<TableView>(this, tagBase + kListTagInFile);
    m_list->setDirection(ScrollDirection::Vertical);
    m_list->setVerticalFillOrder(FillOrder::TopDown);
}

void ShopTab::addRowText(NodePtr row, std::string_view text, TextStyle style, Point at) {
    // Alignment and font are fixed here, whatever the caller's style says.
    style.align = TextAlignment::Left;
    style.font = kSystemFont;
    addLabel(row, text, style, {.at = at});
}

void ShopTab::addPrice(NodePtr row, std::string_view price, Point at) {
    addRowText(row, price, {.size = 16, .color = kGold, .box = {100, 20}}, at);
}

void ShopTab::addBuyButton(NodePtr row, int tag, TapHandler handler, std::string_view soundFile) {
    addButton(row, "shop/store_buy.png", corner(320, 12, 0, tag), std::move(handler), soundFile);
}

}  // namespace kavo
