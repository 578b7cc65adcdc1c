// The limited recharge event: one text that tells what each amount recharged gives.
#pragma once

#include "shop/events/ActivityPanel.h"
#include "shop/events/EventMessages.h"

namespace kavo {

class CLayerLimitRechargeGift : public ActivityPanel {
public:
    enum Tag { kTextList = 4, kRechargeButton = 5 };

    static Ref<CLayerLimitRechargeGift> create() { return makeInitialized<CLayerLimitRechargeGift>(); }
    ~CLayerLimitRechargeGift() override;
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void showSteps(const std::vector<timelimit_Activity>& steps);
};

}  // namespace kavo
