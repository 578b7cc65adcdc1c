// Advertises the gift for the player's first recharge. All that it shows is in its layout.
#pragma once

#include "shop/events/ActivityPanel.h"

namespace kavo {

class CLayerfirst : public ActivityPanel {
public:
    static constexpr int kRechargeButton = 1;

    static Ref<CLayerfirst> create() { return makeInitialized<CLayerfirst>(); }

    bool init() {
        buildPanel("starreward/first.xml");
        bindRechargeButton(kRechargeButton);
        return true;
    }
};

}  // namespace kavo
