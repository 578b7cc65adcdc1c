// The base of the shop's three list pages, and what their rows have in common.
#pragma once

#include <functional>
#include <string_view>

#include "render/ColorLayer.h"
#include "ui/layout/AddWidgets.h"

namespace kavo {

struct Item;
class TableView;

// Asked to show what a pack holds.
using PackViewer = std::function<void(const Item& pack)>;

class ShopTab : public ColorLayer {
protected:
    static constexpr std::string_view kRowPicture = "shop/store_daoju_bg.png";
    static constexpr Point kIconCorner{14, 10};

    // The layout's buttons go into `menu`.
    void loadPage(std::string_view file, Menu* menu, int tagBase);
    TableView* list() const { return m_list; }

    // Left-aligned in a box, which is placed by its centre.
    static void addRowText(NodePtr row, std::string_view text, TextStyle style, Point at);
    static void addPrice(NodePtr row, std::string_view price, Point at = {420, 65});
    static void addBuyButton(NodePtr row, int tag, TapHandler handler, std::string_view soundFile = sound::kConfirm);

private:
    TableView* m_list = nullptr;
};

}  // namespace kavo
