#include "shop/events/gifts/GiftListPanel.h"

#include "core/net/Requests.h"
#include "shop/GiftClaim.h"
#include "shop/rewards/RewardSlots.h"
#include "ui/circlescene.h"

namespace kavo {

// After a claim that succeeds, the busy circle stays until the new definitions are in.
void GiftListPanel::PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) {
    if (packet.id() == msg::Gifts) {
        refreshList();
        circlescene::hidecircle();
    } else if (packet.id() == msg::ClaimGift && readGiftClaimReply(packet).result != GiftClaimReply::kClaimed) {
        circlescene::hidecircle();
    }
}

void GiftListPanel::addGiftButton(Node& card, Point at, const BonusDetail& gift, bool claimable) {
    addClaimButton(card, at, claimable, [gift] { sendWithCircle(giftClaimRequest(gift.kind, gift.id)); });
}

}  // namespace kavo
