/*
 * Shows the copper, silver and gold lotteries with a prize and a running countdown each. The panel
 * sends one request per type, and each accepted reply replaces that type's lotteries and rebuilds
 * the cards. m_lotteries and m_countdowns run in parallel, which lets update pair seconds with
 * labels by index. The LimitLottery flag, set in init and cleared in the destructor, gates both
 * replies and countdowns.
 */
#include "shop/events/limited/CLayerLimitLottery.h"

#include "core/data/tables/FindRow.h"
#include "core/net/Requests.h"
#include "roster/mailType.h"
#include "shop/events/EventTexts.h"
#include "shop/events/limited/EventReaders.h"
#include "shop/rewards/RewardSlots.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/text/TimeText.h"

namespace kavo {
namespace {

struct Look {
    LimitedEventType type;
    std::string_view title;
    std::string_view badge;
};

// Supplies the pictures and also the types that init requests, so a further row would add a
// request too.
constexpr Look kLooks[]{
    {LimitedEventType::CopperLottery, "starreward/map_packs_lottery_zi3.png",
     "starreward/msg_packs_lottery_copper.png"},
    {LimitedEventType::SilverLottery, "starreward/map_packs_lottery_zi2.png",
     "starreward/msg_packs_lottery_silver.png"},
    {LimitedEventType::GoldLottery, "starreward/map_packs_lottery_zi1.png", "starreward/msg_packs_lottery_golden.png"},
};

constexpr Point kPrizePlace{96, 50};

// Its id is 0 when the lottery gives no item.
ShownReward prizeOf(const timelimit_Activity& lottery) {
    const std::vector<mailType> rewards = stringToMailType(lottery.rewards);
    // If the rewards hold several items, the last one is shown.
    const mailType* item = findLastRow(rewards, &mailType::kind, RewardKind::Item);
    return {ShownReward::kItem, 1, item ? item->id : 0};
}

}  // namespace

CLayerLimitLottery::~CLayerLimitLottery() {
    LimitLottery = false;
}

bool CLayerLimitLottery::init() {
    buildPanel("starreward/limitlottery.xml");
    bindRechargeButton(kRechargeButton);
    widget<TableView>(this, kLotteryList)->setVerticalFillOrder(FillOrder::TopDown);
    LimitLottery = true;
    LimitRecharge = false;
    for (const Look& look : kLooks) g_pNetMsgHandler->SendMsg(limitedEventsRequest(look.type));
    return true;
}

void CLayerLimitLottery::PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) {
    if (packet.id() != msg::LimitedEvents || !LimitLottery) return;
    const auto reply = readLimitedEvents(packet);
    // Other limited events arrive under the same message id, so the type is checked as well. A
    // refusal leaves the cards as they are.
    if (!reply || !isLottery(reply->type)) return;

    // With two copper lotteries and one silver held, a copper reply with one event leaves the
    // silver one followed by the new copper one. An empty reply removes its type.
    std::erase_if(m_lotteries, [&](const timelimit_Activity& lottery) { return lottery.type == reply->type; });
    m_lotteries.insert(m_lotteries.end(), reply->events.begin(), reply->events.end());
    refreshList();
}

void CLayerLimitLottery::refreshList() {
    // makeCard adds one label per card, so old labels must go first or the indexes would no longer
    // match m_lotteries.
    m_countdowns.clear();
    fillList(widget<TableView>(this, kLotteryList), m_lotteries,
             [this](const timelimit_Activity& lottery, int index) { return makeCard(lottery, index); });
}

Ref<Node> CLayerLimitLottery::makeCard(const timelimit_Activity& lottery, int index) {
    const Ref<Sprite> card = makeRow("starreward/map_packs_lottery_bg1.png");
    // The row is always found: PaserMsg admits only the three lottery types, and kLooks has each
    // of them.
    const Look& look = *findRow(kLooks, &Look::type, lottery.type);
    addSprite(card, look.title, {.at = {130, 120}});
    addSprite(card, look.badge, {.at = {340, 60}});
    // The label stays blank until the first tick in update.
    m_countdowns.push_back(addLabel(card, "", {.size = 16}, {.at = {210, 120}}));

    if (const ShownReward prize = prizeOf(lottery); addRewardIcon(card, prize, kPrizePlace)) {
        addTouchArea(card, kRewardIconSize, {.at = kPrizePlace, .tag = index},
                     [this, prize] { openRewardDetails(this, prize); });
    }
    return card;
}

// A countdown stops at its last second.
void CLayerLimitLottery::update(float dt) {
    ILayer::update(dt);
    // The ticker gives at most one second a frame: after a frame of 2.5 seconds, the other 1.5 are
    // carried over to later frames.
    if (!LimitLottery || !m_ticker.tick(dt)) return;
    for (std::size_t index = 0; index < m_lotteries.size(); ++index) {
        std::uint32_t& seconds = m_lotteries[index].secondsLeft;
        if (seconds > 1) --seconds;
        // A lottery that arrives with 0 seconds keeps its blank label.
        if (seconds != 0) m_countdowns[index]->setString(spacedTimeText(seconds));
    }
}

}  // namespace kavo
