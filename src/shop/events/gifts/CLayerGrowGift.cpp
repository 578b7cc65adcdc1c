/*
 * Shows the growth fund's gifts and handles its purchase. The purchase flag and the player's
 * level, read from shared game state, decide which buttons and cards can be used. A successful
 * purchase requests the gifts again, and the base class redraws the list when they arrive.
 */
#include "shop/events/gifts/CLayerGrowGift.h"

#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/net/Requests.h"
#include "shop/rewards/RewardSlots.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

enum PurchaseResult : std::uint8_t { kBought = 0, kBoughtBefore = 1, kNoCrystals = 2, kVipTooLow = 3 };

constexpr std::uint32_t kFundBought = 1;

bool isFundBought() {
    return g_pGameInfo->gifts.growthFundBought == kFundBought;
}

void onPurchase(Packet& packet) {
    const std::uint8_t result = packet.readU8();
    if (packet.wasShort()) return;  // an empty reply is no purchase
    switch (result) {
        case kBought:
            showTip("chengzhangchenggong");
            // The local flag is not changed here. When the answer comes, GiftListPanel::PaserMsg
            // calls refreshList, which reads the flag again.
            sendRequest(msg::Gifts);
            break;
        case kBoughtBefore: showTip("chengzhangyijingmai"); break;
        case kNoCrystals: circlescene::ShowGotoChongzhi("shuijin"); break;
        case kVipTooLow: showTip("chengzhangvipbugou"); break;
        default: break;
    }
}

}  // namespace

// A gift's id is the level it needs: with the fund bought, gift 20 is closed at level 19 and open
// at level 20.
bool canClaimGrowthGift(const BonusDetail& gift) {
    return isFundBought() && g_pMyInfo->level >= gift.id;
}

bool growthGiftBadged(const BonusDetail& firstGift) {
    return g_pGameInfo->gifts.growthFundBought != 0 && g_pMyInfo->level >= firstGift.id;
}

bool CLayerGrowGift::init() {
    buildPanel("starreward/growgift.xml");
    bindRechargeButton(kRechargeButton);
    bindButton(this, kBuyButton, [] { sendRequest(msg::BuyGrowthFund); });
    refreshList();
    return true;
}

void CLayerGrowGift::refreshList() {
    showWidget(this, kBoughtMark, isFundBought());
    // The two buttons and the bought mark exclude each other, so a bought fund cannot be ordered
    // again from here.
    for (const Tag button : {kRechargeButton, kBuyButton}) showWidget(this, button, !isFundBought());
    fillList(widget<TableView>(this, kGiftList), g_pGameInfo->gifts.of(GiftKind::GrowthFund), makeCard);
}

Ref<Node> CLayerGrowGift::makeCard(const BonusDetail& gift) {
    const Ref<Sprite> card = makeRow("starreward/map_packs_jingcai_chengzhang_bg1.png");
    addGiftButton(*card, {370, 48}, gift, canClaimGrowthGift(gift));
    // A gift of 0 crystals gets no reward slot, though its text still states the amount.
    if (gift.crystals != 0) addRewardSlots(card, {{ShownReward::kCrystals, gift.crystals}}, {.firstSlot = {55, 60}});
    addLabel(card, formatKey("chengzhangjijin", gift.id), {.size = 18, .color = kCaptionYellow}, {.at = {155, 83}});
    addLabel(card, formatKey("chengzhangtext", gift.id, gift.crystals),
             {.size = 16, .box = {200, 0}, .align = TextAlignment::Left}, {.at = {205, 43}});
    return card;
}

void CLayerGrowGift::PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) {
    // Only the purchase reply is handled here; gift lists and claim replies must reach the base
    // class, which redraws the cards and hides the busy circle.
    if (packet.id() == msg::BuyGrowthFund) return onPurchase(packet);
    GiftListPanel::PaserMsg(packet, main, sub);
}

}  // namespace kavo
