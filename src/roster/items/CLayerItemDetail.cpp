/*
 * Shows one item's name, picture and text, and handles the use of a pack. RefreshItemInfo fills
 * the dialog after creation and decides whether the use button appears. That button sends the
 * stack id found in itemNo, and the reply comes back through PaserMsg, which shows a refusal or
 * announces the rewards with an effect and a tip.
 */
#include "roster/items/CLayerItemDetail.h"

#include "armature/CEffect.h"
#include "core/data/tables/RewardTables.h"
#include "core/net/Requests.h"
#include "roster/items/ItemMessages.h"
#include "roster/items/RewardTexts.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {

bool CLayerItemDetail::init() {
    buildScreen({.file = "itembag/item_detailinfo.xml", .animLayer = "LayerItemDetail", .tagBase = 50000, .menuZ = 2});
    addTitleEffect();
    m_useEffect = addEffect("lingquchenggong_eft", {.at = {240, 400}, .z = 99999});
    bindButton(this, kUseButton, m_pBtnUseClick);
    bindCloseButton(this, kBackButton);
    return true;
}

// Can be called again to show another item. The buttons are placed before the lookup is tested, so
// the dialog can be closed even for an unknown class. With a usable pack they stand at x 140 and
// 340; otherwise the back button stands alone at 235.
void CLayerItemDetail::RefreshItemInfo(std::uint32_t classId, unsigned mode) {
    const ccItemClass* item = GetItemBagsCellByid(classId);
    const bool usable = item && isPack(*item) && mode == kFromBag;
    showWidget(this, kUseButton, usable);
    widget(this, kUseButton)->setPosition({140, 200});
    widget(this, kBackButton)->setPosition(usable ? Point(340, 200) : Point(235, 200));
    if (!item) return;

    showText(kDescription, isPack(*item) ? rewardLines(contentsOf(*item)) : item->description, 200,
             TextAlignment::Left);
    showText(kName, item->name, 120, TextAlignment::Center);
    // Without this a second call would leave the earlier picture under the new one.
    if (m_icon) m_icon->removeFromParent();
    m_icon = addSprite(this, "itemicon/" + item->icon, {.at = {235, 460}, .z = 3});
}

void CLayerItemDetail::showText(Tag tag, std::string_view text, float width, TextAlignment alignment) {
    auto* label = widget<Label>(this, tag);
    label->setDimensions({width, 0});
    label->setHorizontalAlignment(alignment);
    label->setColor(kWhite);
    label->setFontSize(16);
    label->setString(text);
}

void CLayerItemDetail::m_pBtnUseClick() {
    g_pNetMsgHandler->SendMsg(useItemRequest(itemNo));
}

void CLayerItemDetail::PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) {
    if (packet.id() != msg::UseItem) return;
    const UseItemReply reply = readUseItemReply(packet);
    if (!reply.errorKey().empty()) return showTip(reply.errorKey());
    // A result above 4 has no error text but is no success either; it gives no item here and ends
    // silently.
    const ccItemClass* item = reply.result == 0 ? GetItemBagsCellByid(reply.classId) : nullptr;
    if (!item) return;

    if (item->kind == ItemKind::FixedPack) {
        announce(contentsOf(*item));
    } else if (item->kind != ItemKind::RandomPack) {
        showTip("msg_itembag_hun");
    } else if (reply.drawn) {
        // Announces the drawn reward alone, because contentsOf would list all that the pack can
        // draw from. A reply too short to hold it gives no tip.
        announce({*reply.drawn});
    }
}

void CLayerItemDetail::announce(const std::vector<mailType>& rewards) {
    m_useEffect->showOnce();
    circlescene::createquicktip(receivedTip(rewards));
}

void CLayerItemDetail::callback_anim(CAnim* anim, std::string_view type, std::string_view) {
    // The animation is compared first, so that the end of another one does not hide this effect.
    if (anim == m_useEffect && CAnim::isComplete(type)) m_useEffect->setVisible(false);
}

}  // namespace kavo
