// What each arena rank earns, and the ten players who lead the arena.
#pragma once

#include "shop/events/races/RacePanel.h"

namespace kavo {

struct PvPRank;

class CLayerArenaBonus : public RacePanel {
public:
    enum Tag {
        kTopTenButton = 1,
        kRewardsButton = 2,
        kRewardList = 3,
        kOwnValue = 4,
        kDays = 5,
        kHours = 6,
        kMinutes = 7,
        kTopTenList = 8,
        kTopTenHeading = 9,
    };

    static Ref<CLayerArenaBonus> create() { return makeInitialized<CLayerArenaBonus>(); }
    CLayerArenaBonus() : RacePanel(kDays) {}
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void refreshList();
    void refreshRank(const std::vector<PvPRank>& topTen);
    void showTopTen(bool shown);
};

}  // namespace kavo
