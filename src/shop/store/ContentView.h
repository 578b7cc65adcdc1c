// How the things that the shop sells look, in its rows and in a pack's detail grid.
#pragma once

#include <string>
#include <string_view>

#include "shop/store/ShopCatalogue.h"
#include "ui/layout/NodePtr.h"

namespace kavo {

inline constexpr std::string_view kPackIcon = "shop/shop_icon_gift.png";
inline constexpr Size kContentIconSize{73, 73};

// Places the icon by its bottom-left corner. Null when the content has none.
Node* addContentIcon(NodePtr parent, const ShopContent& content, Point at);

// Lays a button over an icon, which opens the content's details on the shop. Most kinds have none to show.
void addInfoButton(NodePtr parent, const ShopContent& content, Point at);

// The name, with any amount; empty when the tables do not know the content.
std::string contentTitle(const ShopContent& content);
// The shorter text under an icon.
std::string cellCaption(const PackCell& cell);

}  // namespace kavo
