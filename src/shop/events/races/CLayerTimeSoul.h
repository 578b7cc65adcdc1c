// The time-soul event: a race for the points that summoning earns, with its featured war soul, ranking and rewards.
#pragma once

#include "shop/events/ActivityPanel.h"

namespace kavo {

struct TimeSoulRanking;

class CLayerTimeSoul : public ActivityPanel {
public:
    enum Tag {
        kRulesButton = 1,
        kAltarButton = 2,
        kStartDate = 10,
        kEndDate = 11,
        kOwnRank = 20,
        kOwnPoints = 21,
        kFirstBand = 40,
        kClaimButton = 50,
        kRanking = 51,
        kSummonButton = 52,
    };

    static Ref<CLayerTimeSoul> create() { return makeInitialized<CLayerTimeSoul>(); }
    bool init();

    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

private:
    void bindButtons();
    void refresh();
    void setReward();
    void setCenterSoul(std::uint32_t unitId);
    void refreshRank(const TimeSoulRanking& ranking);
    void refreshScore();

    std::uint32_t m_points = 0;
};

}  // namespace kavo
