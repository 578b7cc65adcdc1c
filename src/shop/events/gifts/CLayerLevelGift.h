// The gifts for reaching player levels. Unlike the hub's panels it fills the screen, and the lobby opens it.
#pragma once

#include "shop/events/gifts/GiftListPanel.h"

namespace kavo {

class CLayerLevelGift : public GiftListPanel {
public:
    static constexpr int kBackButton = 1;

    static Ref<CLayerLevelGift> create() { return makeInitialized<CLayerLevelGift>(); }
    bool init();

private:
    void refreshList() override;
};

}  // namespace kavo
