// The featured activities, and which of them are running.
#pragma once

#include <vector>

namespace kavo {

class CGameInfo;

enum class Activity {
    FirstRecharge = 5,
    Spending = 6,
    GrowthFund = 7,
    Strongest = 8,
    Arena = 9,
    MysteryShop = 10,
    TimeSoul = 14,
    RechargeGifts = 15,
    Lottery = 16,
};

// In the order of the hub's list. The mystery shop is always among them.
std::vector<Activity> runningActivities(const CGameInfo& game);

}  // namespace kavo
