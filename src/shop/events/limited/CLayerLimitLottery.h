// The limited lotteries, copper, silver and gold, each with its prize and its countdown.
#pragma once

#include "shop/events/ActivityPanel.h"
#include "shop/events/EventMessages.h"
#include "shop/events/SecondTicker.h"

namespace kavo {

class Label;

class CLayerLimitLottery : public ActivityPanel {
public:
    enum Tag { kRechargeButton = 3, kLotteryList = 4 };

    static Ref<CLayerLimitLottery> create() { return makeInitialized<CLayerLimitLottery>(); }
    ~CLayerLimitLottery() override;
    bool init();

    void update(float dt) override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void refreshList();
    Ref<Node> makeCard(const timelimit_Activity& lottery, int index);

    std::vector<timelimit_Activity> m_lotteries;
    std::vector<Label*> m_countdowns;  // one for each lottery
    SecondTicker m_ticker;
};

}  // namespace kavo
