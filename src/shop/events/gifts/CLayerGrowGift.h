// The growth fund: bought once, it pays crystals at each of its levels.
#pragma once

#include "shop/events/gifts/GiftListPanel.h"

namespace kavo {

// The fund is bought (its flag is 1) and the player has the gift's level.
bool canClaimGrowthGift(const BonusDetail& gift);
// Whether the hub marks the fund's entry: any flag but 0, and the level of the fund's first gift.
bool growthGiftBadged(const BonusDetail& firstGift);

class CLayerGrowGift : public GiftListPanel {
public:
    enum Tag { kRechargeButton = 1, kBuyButton = 2, kBoughtMark = 6 };

    static Ref<CLayerGrowGift> create() { return makeInitialized<CLayerGrowGift>(); }
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void refreshList() override;
    static Ref<Node> makeCard(const BonusDetail& gift);
};

}  // namespace kavo
