/*
 * Builds one row for each VIP pack in the catalogue. init() stores the viewer and loads the page,
 * which has to happen before RefreshPacket() can fill the list. A tap on a row's icon goes to the
 * viewer, and its buy button goes to OnBtnBuyClick().
 */
#include "shop/store/PacketTab.h"

#include "shop/store/ContentView.h"
#include "shop/store/Purchases.h"
#include "shop/vip/CLayerVip.h"
#include "shop/vip/VipProgress.h"
#include "ui/layout/Lists.h"
#include "ui/text/TextTable.h"

namespace kavo {

bool PacketTab::init(PackViewer viewPack) {
    m_viewPack = std::move(viewPack);
    loadPage("shop/packet.xml", addMenu(this, 20), 84000);
    bindButton(this, kVipButton, [this] { OnVip(); });
    return true;
}

void PacketTab::RefreshPacket(const ShopCatalogue& catalogue) {
    fillList(list(), catalogue.vipPacks(), [this](const Item* pack) { return rowFor(*pack); });
}

Ref<Node> PacketTab::rowFor(const Item& pack) {
    const unsigned vipLevel = pack.id;
    const Ref<Sprite> row = makeRow(kRowPicture, {18, 0});
    // The handler keeps its own copy of the pack, so a later tap doesn't depend on the catalogue
    // still holding it. The buy button below needs only the id.
    addButton(row, kPackIcon, corner(kIconCorner.x, kIconCorner.y), [this, pack] { m_viewPack(pack); });
    addSprite(row, vipLevelPicture(vipLevel), corner(90, 60));
    addSprite(row, vipPackPicture(vipLevel), corner(168, 60));
    addRowText(row, formatKey("shop_packet_vip", vipLevel), {.size = 15, .box = {210, 0}}, {202, 35});
    addPrice(row, std::to_string(pack.price));
    addBuyButton(row, pack.id, [id = pack.id] { OnBtnBuyClick(id); });
    return row;
}

void PacketTab::OnVip() {
    getParent()->addChild(CLayerVip::create());
}

}  // namespace kavo
