/*
 * Lists the catalogue's offers as rows, with one builder for each kind of offer. `init` loads the
 * page and stores the pack viewer, so it has to run before `show`, which can then be called again
 * for a new catalogue or changed player data. Catalogue items are bought by id, stamina by amount,
 * and bag room by a request without arguments. Prices of the last two come from the server's price
 * table, not from the catalogue.
 */
#include "shop/store/ItemTab.h"

#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/net/MessageIds.h"
#include "shop/store/ContentView.h"
#include "shop/store/Purchases.h"
#include "shop/store/ShopMessages.h"
#include "ui/circlescene.h"

namespace kavo {
namespace {

// The smallest stamina pack costs this many times the price table's figure.
constexpr std::uint32_t kStaminaPriceFactor = 10;

// Blank when the server has named no such price.
std::string priceText(PriceType type, std::uint32_t factor = 1) {
    const PriceItem* price = g_pGameInfo->GetPriceByType(type);
    return price ? std::to_string(price->price * factor) : std::string();
}

// Expects the amount of stamina, not the number of packs.
void OnBtnBuyToolClick(std::uint32_t stamina) {
    sendWithCircle(buyStaminaRequest(stamina));
}

void OnBtnBagClick() {
    sendWithCircle(Packet(msg::BuySoulSlots));
}

}  // namespace

bool ItemTab::init(Menu* shopMenu, PackViewer viewPack) {
    m_viewPack = std::move(viewPack);
    loadPage("shop/item.xml", shopMenu, 83000);
    return true;
}

void ItemTab::show(const ShopCatalogue& catalogue, ListScroll scroll) {
    // `number` depends on the kind: the key of an item in the catalogue, or the size of a stamina
    // pack. Bag room does not use it. An item's number must be one that `find` knows, as the
    // result is dereferenced at once.
    const auto rowFor = [&](const Offer& offer) {
        Ref<Sprite> row = makeRow(kRowPicture, {8, 0});
        switch (offer.kind) {
            case Offer::Kind::Item: ShowItem(*row, *catalogue.find(offer.number)); break;
            case Offer::Kind::Stamina: showStaminaPack(*row, offer.number); break;
            case Offer::Kind::BagRoom: showBagRoom(*row); break;
        }
        return row;
    };
    fillList(list(), catalogue.offers(), rowFor, scroll);
}

// An item that is no pack shows its first content only, so it needs at least one. The closures
// copy the item or its id because the row outlives this call and its reference.
void ItemTab::ShowItem(Node& row, const Item& item) {
    if (item.isPack()) {
        const Placement icon = corner(kIconCorner.x, kIconCorner.y);
        addSprite(row, kPackIcon, icon);
        addTouchArea(row, kContentIconSize, icon, [this, item] { m_viewPack(item); });
        addTitle(row, item.text);
    } else {
        showContent(row, item.contents.front());
    }
    addDescription(row, item.text);
    addPrice(row, std::to_string(item.price));
    addBuyButton(row, item.id, [id = item.id] { OnBtnBuyClick(id); });
}

// The icon, title and details come from the content itself, so a single thing looks the same here
// as elsewhere in the shop. Only a weapon with a table row adds its own description, in a box 40
// high.
void ItemTab::showContent(Node& row, const ShopContent& content) {
    addContentIcon(row, content, kIconCorner);
    addInfoButton(row, content, kIconCorner);
    addTitle(row, contentTitle(content));
    if (content.kind != ContentKind::Weapon) return;
    if (const WeaponCell* weapon = GetWeaponCellByid(content.value)) addDescription(row, weapon->desc, 40);
}

// Everything follows from the size. Size 2 sells twice `kStaminaPerPack`, reads the text
// `shop_item_tilidis2` and costs 20 times the table's figure, so 100 if that is 5. A new size
// needs a text key of its own.
void ItemTab::showStaminaPack(Node& row, std::uint32_t size) {
    const std::uint32_t amount = size * Offer::kStaminaPerPack;
    // Worked out while the row is built, so a purchase shows in the text only after `show` has run
    // again.
    const int purchasesLeft = staminaPurchasesLeft(g_pMyInfo->vipLevel, g_pMyInfo->staminaPurchases);
    addSprite(row, "etc/map_packs_libao_tili.png", corner(kIconCorner.x, kIconCorner.y));
    addTitle(row, formatKey("shop_item_tili1", amount));
    addDescription(row, formatKey(formatText("shop_item_tilidis%d", size), purchasesLeft));
    addPrice(row, priceText(PriceType::Stamina, size * kStaminaPriceFactor));
    addBuyButton(row, amount, [amount] { OnBtnBuyToolClick(amount); });
}

// There is one such offer with nothing to choose, so the button carries no tag and the request no
// amount. Its tap sound is switched off.
void ItemTab::showBagRoom(Node& row) {
    addSprite(row, "etc/map_packs_zaixianjiangli_shoumai.png", corner(kIconCorner.x, kIconCorner.y));
    addTitle(row, getStringByName("shop_item_bag"));
    addPrice(row, priceText(PriceType::SoulSlots));
    addBuyButton(row, kNoTag, OnBtnBagClick, sound::kNone);
}

void ItemTab::addTitle(Node& row, std::string_view text) {
    addRowText(row, text, {.size = 15, .color = kGold, .box = {200, 20}}, {210, 70});
}

void ItemTab::addDescription(Node& row, std::string_view text, float height) {
    addRowText(row, text, {.size = 15, .box = {200, height}}, {210, 45});
}

}  // namespace kavo
