/*
 * Requests the limited recharge event when the panel is set up and turns the reply into one
 * scrollable text. The reply comes back through PaserMsg, and showSteps lays out its steps as a
 * single list row. The shared LimitRecharge flag decides whether this panel may read it.
 */
#include "shop/events/limited/CLayerLimitRechargeGift.h"

#include "core/net/Requests.h"
#include "shop/events/EventTexts.h"
#include "shop/events/limited/EventReaders.h"
#include "ui/layout/Lists.h"
#include "ui/text/TextStyle.h"
#include "ui/widgets/CCNodePastry.h"

namespace kavo {

CLayerLimitRechargeGift::~CLayerLimitRechargeGift() {
    LimitRecharge = false;
}

bool CLayerLimitRechargeGift::init() {
    buildPanel("starreward/limitrecharge.xml");
    bindRechargeButton(kRechargeButton);
    LimitRecharge = true;
    // The lottery's events use the same message, so its flag goes down as this one goes up.
    LimitLottery = false;
    g_pNetMsgHandler->SendMsg(limitedEventsRequest(LimitedEventType::RechargeGift));
    return true;
}

void CLayerLimitRechargeGift::PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) {
    if (packet.id() != msg::LimitedEvents || !LimitRecharge) return;
    const auto reply = readLimitedEvents(packet);
    if (reply && reply->type == LimitedEventType::RechargeGift && !reply->events.empty()) showSteps(reply->events);
}

void CLayerLimitRechargeGift::showSteps(const std::vector<timelimit_Activity>& steps) {
    const Ref<Sprite> row = makeRow("empty.png");
    CCNodePastry* text = row->addChild(CCNodePastry::create());
    text->setHorizontalAlignment(TextAlignment::Left);
    text->setVerticalAlignment(VerticalAlignment::Bottom);
    text->enableMultLine(true);
    // Only the width is fixed, at 440. The height follows from the text, so layoutSize is read
    // after end().
    text->setContentSize({440, 0});
    text->begin();
    for (const std::string& piece : rechargeGiftText(steps)) text->pushtxt(piece, 20, piece == "\n" ? kWhite : kGold);
    text->end();
    text->setContentSize(text->layoutSize());

    // The one row is as high as its text, so that all of it can be scrolled to.
    auto* list = widget<TableView>(this, kTextList);
    rowsOf(list)->SetSize(text->layoutSize().width, text->layoutSize().height);
    setRows(list, {row});
}

}  // namespace kavo
