// The shop's item page: the server's items, three stamina packs and the bag expansion.
#pragma once

#include "shop/store/ShopCatalogue.h"
#include "shop/store/ShopTab.h"
#include "ui/layout/Lists.h"

namespace kavo {

// Declares a list page that show() fills from a whole catalogue, scrolling to the top unless told
// otherwise. create() passes the menu and the pack viewer on to init(). ShowItem is the one row
// builder that isn't static, so it alone can reach m_viewPack.
class ItemTab : public ShopTab {
public:
    static Ref<ItemTab> create(Menu* shopMenu, PackViewer viewPack) {
        return makeInitialized<ItemTab>(shopMenu, std::move(viewPack));
    }
    bool init(Menu* shopMenu, PackViewer viewPack);

    void show(const ShopCatalogue& catalogue, ListScroll scroll = ListScroll::ToTop);

private:
    void ShowItem(Node& row, const Item& item);
    static void showContent(Node& row, const ShopContent& content);
    static void showStaminaPack(Node& row, std::uint32_t size);
    static void showBagRoom(Node& row);

    static void addTitle(Node& row, std::string_view text);
    static void addDescription(Node& row, std::string_view text, float height = 0);

    PackViewer m_viewPack;
};

}  // namespace kavo
