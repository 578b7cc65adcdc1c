/*
 * Carries a gift claim from button to reply: the request names the first gift's id, and the dialog
 * removes itself when a reply reports success. A refused claim leaves it open.
 */
#include "shop/gifts/GiftDialog.h"

#include "core/data/CGameInfo.h"
#include "core/net/Requests.h"
#include "shop/GiftClaim.h"
#include "ui/layout/Buttons.h"
#include "widgets/Menu.h"

namespace kavo {

void GiftDialog::buildDialog(std::string_view layout, std::string_view animLayer) {
    buildScreen({.file = layout, .animLayer = animLayer, .menuZ = 200});
    menu()->setTouchPriority(1);
    bindButton(
        this, kCloseButton, [this] { CloseDlg(); }, sound::kCancel);
    setTopmost();
}

const std::vector<BonusDetail>& GiftDialog::gifts() const {
    return g_pGameInfo->gifts.of(m_kind);
}

void GiftDialog::claimFirstGift() const {
    if (!gifts().empty()) g_pNetMsgHandler->SendMsg(giftClaimRequest(m_kind, gifts().front().id));
}

void GiftDialog::PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) {
    // The id is tested first, so that other messages are not read as claim replies.
    if (packet.id() == msg::ClaimGift && readGiftClaimReply(packet).result == GiftClaimReply::kClaimed) CloseDlg();
}

}  // namespace kavo
