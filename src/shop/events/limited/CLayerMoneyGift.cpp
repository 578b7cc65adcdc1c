/*
 * Shows one card for each spending step, with its threshold, countdown, claim button and rewards.
 * The steps, the claimed mask and the starting time come from g_pGameInfo, while the amount spent
 * comes with the progress reply. Progress and successful claims store a new mask there and rebuild
 * the list, since a card's button state is settled when the card is made.
 */
#include "shop/events/limited/CLayerMoneyGift.h"

#include "core/data/CGameInfo.h"
#include "core/net/Requests.h"
#include "roster/mailType.h"
#include "shop/events/EventTexts.h"
#include "shop/rewards/RewardSlots.h"
#include "ui/circlescene.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"
#include "ui/text/TimeText.h"
#include "ui/widgets/CNumber.h"

namespace kavo {
namespace {

constexpr std::uint8_t kDone = 0;
// By the result of a claim.
constexpr std::string_view kClaimTips[]{"msg_consume_get1", "msg_consume_get2", "msg_consume_get3", "msg_consume_get4"};
constexpr std::string_view consumecntfile = "bonus/map_packs_%d.png";

// A step that has no bit in the mask can never be claimed.
bool isUnclaimed(int index) {
    // Bit n stands for step n: with a mask of 5, steps 0 and 2 are claimed and step 1 is open. The
    // bound comes first because a 32-bit value must not be shifted by 32 or more.
    return index < 32 && (g_pGameInfo->spending.claimedMask >> index & 1) == 0;
}

}  // namespace

bool CLayerMoneyGift::init() {
    buildPanel("starreward/moneygift.xml");
    refreshList();
    m_secondsLeft = g_pGameInfo->spending.secondsLeft;
    sendRequest(msg::SpendingProgress);
    return true;
}

void CLayerMoneyGift::refreshList() {
    // makeCard adds the new labels while the list fills, so the old pointers must go before that,
    // not after.
    m_countdowns.clear();
    fillList(widget<TableView>(this, kRewardList), g_pGameInfo->spending.rewards,
             [this](const ConsumeRewardInfo& step, int index) { return makeCard(step, index); });
}

Ref<Node> CLayerMoneyGift::makeCard(const ConsumeRewardInfo& step, int index) {
    const Ref<Sprite> card = makeRow("starreward/map_packs_jingcai_xiaofei_bg3.png");
    addAt(card, CNumber::create(consumecntfile, TextAlignment::Right), {.at = {240, 120}})
        ->setNumber(static_cast<int>(step.threshold));
    addSprite(card, "starreward/shengyushijian.png", {.at = {340, 100}});
    m_countdowns.push_back(addLabel(card, "", {.size = 16, .color = {255, 0, 0}}, {.at = {340, 80}}));
    addClaimButton(card, {340, 42}, m_spent > step.threshold && isUnclaimed(index),
                   [index] { sendWithCircle(Packet(msg::ClaimSpendingReward).writeU32(index)); });
    addRewardSlots(card, shownRewards(stringToMailType(step.rewards)), {.detailsOn = this});
    return card;
}

void CLayerMoneyGift::update(float dt) {
    ILayer::update(dt);
    // Stopping at zero keeps the unsigned count from wrapping round.
    if (m_secondsLeft == 0 || !m_ticker.tick(dt)) return;
    --m_secondsLeft;
    for (Label* countdown : m_countdowns) countdown->setString(spacedTimeText(m_secondsLeft));
}

void CLayerMoneyGift::PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) {
    switch (packet.id()) {
        case msg::SpendingProgress: onProgress(packet); break;
        case msg::ClaimSpendingReward: onClaimed(packet); break;
        case msg::Gifts:
            refreshList();
            circlescene::hidecircle();
            break;
        default: break;
    }
}

// A reply that stops short would otherwise wipe the claimed mask.
void CLayerMoneyGift::onProgress(Packet& packet) {
    if (packet.readU8() != kDone) return;
    std::uint32_t spent = 0;
    std::uint32_t claimedMask = 0;
    packet >> spent >> claimedMask;
    if (packet.wasShort()) return;
    m_spent = spent;
    g_pGameInfo->spending.claimedMask = claimedMask;
    setText(this, kSpentLabel, formatKey("yijingxiaofei", m_spent));
    refreshList();
}

void CLayerMoneyGift::onClaimed(Packet& packet) {
    const std::uint8_t result = packet.readU8();
    // The result is also the index into kClaimTips, so only 0 to 3 may pass.
    if (result >= std::size(kClaimTips)) return;
    if (result == kDone) {
        std::uint32_t claimedMask = 0;
        packet.skip(4) >> claimedMask;
        // Without a complete mask the old one stays, and no tip is shown.
        if (packet.wasShort()) return circlescene::hidecircle();
        g_pGameInfo->spending.claimedMask = claimedMask;
        refreshList();
    }
    showTip(kClaimTips[result]);
    circlescene::hidecircle();
}

}  // namespace kavo
