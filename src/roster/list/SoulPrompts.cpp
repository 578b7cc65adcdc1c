/*
 * Puts up small modal windows over a war-soul list: a notice, a sale question and an offer of more
 * slots. Each starts in openPrompt and is then filled, the first two from a layout and the last by
 * hand. The button handlers keep a plain pointer to the window they close. Where agreeing means a
 * request, the packet is made when the window opens, so it carries the uids as they were then.
 */
#include "roster/list/SoulPrompts.h"

#include "core/data/CGameInfo.h"
#include "core/data/TextConversion.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "roster/growth/GrowthRules.h"
#include "roster/list/SoulSale.h"
#include "ui/Modal.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

enum NoticeTag { kNoticeTagBase = 300000, kNoticeButton = 300010, kNoticeText = 300030, kNoticeTitle = 300031 };
enum SaleTag { kSaleOkButton = 2, kSaleBackButton = 3, kSaleText = 4 };

constexpr Color kNoticeYellow{254, 238, 57};
constexpr std::size_t kSaleTextBytes = 200;

LayerDlg* openPrompt(Node* list) {
    return openModal(list, LayerDlg::create(), {.z = 5});
}

// The handler owns the packet, so the request lasts until the button is pressed, after the opener
// has returned.
auto closeAndSend(LayerDlg* prompt, Packet request) {
    return [prompt, request = std::move(request)] {
        prompt->removeFromParent();
        sendWithCircle(request);
    };
}

}  // namespace

void openRareUnitNotice(Node* list, const std::string& unitName) {
    LayerDlg* notice = openPrompt(list);
    notice->buildScreen({.file = "knight/team/noticedlg.xml", .tagBase = kNoticeTagBase, .menuZ = 20});
    setTextKey(notice, kNoticeTitle, "teamxiyouzhanhun");
    auto* text = widget<Label>(notice, kNoticeText);
    text->setDimensions({200, 60});
    text->setVerticalAlignment(VerticalAlignment::Top);
    // The name goes in front of the text that the layout gave the label, so that text is read
    // before it is replaced.
    text->setString(unitName + text->getString());
    text->setColor(kNoticeYellow);
    bindButton(notice, kNoticeButton, [notice] { notice->removeFromParent(); });
}

void openSaleDialog(Node* list, const std::vector<std::uint32_t>& uids) {
    LayerDlg* dialog = openPrompt(list);
    dialog->buildScreen({.file = "knight/team/soulsell.xml", .menuZ = 4});
    auto* text = widget<Label>(dialog, kSaleText);
    text->setDimensions({258, 92});
    text->setVerticalAlignment(VerticalAlignment::Center);
    text->setString(
        std::string(utf8Prefix(formatKey("dlg_sellweapon_recheck", salePrice(ownedUnits(uids))), kSaleTextBytes)));
    // With nothing picked, OK just closes the window and no request is made.
    if (uids.empty()) {
        bindCloseButton(dialog, kSaleOkButton);
    } else {
        bindButton(dialog, kSaleOkButton, closeAndSend(dialog, sellUnitsRequest(uids)));
    }
    bindCloseButton(dialog, kSaleBackButton);
}

void openCapacityPrompt(Node* list) {
    LayerDlg* prompt = openPrompt(list);
    addNineSlice(prompt, "etc/main_tips_bg2.png", {364, 167}, {.at = {241, 468.5f}});
    addButton(prompt, "etc/knight_talent_confirm.png", {.at = {175.5f, 430}},
              closeAndSend(prompt, Packet(msg::BuySoulSlots)));
    addButton(
        prompt, "etc/knight_talent_cancel.png", {.at = {305.5f, 430}}, [prompt] { prompt->removeFromParent(); },
        sound::kCancel);
    addSprite(prompt, "etc/main_crystal.png", {.at = {197.5f, 482}});
    // Without a price entry the window has no price line, but its buttons are there all the same.
    if (const PriceItem* entry = g_pGameInfo->GetPriceByType(PriceType::SoulSlots)) {
        addLabel(prompt, formatKey("list_addbag", entry->price), {.size = 18}, {.at = {236, 478}});
    }
}

}  // namespace kavo
