/*
 * Pairs each featured activity with the condition for it to run, and returns those whose condition
 * holds.
 */
#include "shop/events/Activities.h"

#include "core/data/CGameInfo.h"

namespace kavo {

std::vector<Activity> runningActivities(const CGameInfo& game) {
    const auto offers = [&](GiftKind kind) { return !game.gifts.of(kind).empty(); };
    // The order of this table is the order of the result. The soul rewards are tested for being
    // empty first, because front() needs an entry; the first entry alone then decides.
    const std::pair<Activity, bool> candidates[]{
        {Activity::FirstRecharge, offers(GiftKind::FirstRecharge)},
        {Activity::Spending, game.spending.secondsLeft != 0},
        {Activity::GrowthFund, offers(GiftKind::GrowthFund)},
        {Activity::Strongest, offers(GiftKind::Strongest)},
        {Activity::Arena, offers(GiftKind::Arena)},
        {Activity::MysteryShop, true},
        {Activity::TimeSoul, !game.soulRewards.empty() && game.soulRewards.front().isOnShow()},
        {Activity::RechargeGifts, game.limitedRechargeOpen},
        {Activity::Lottery, game.openLotteries != 0},
    };
    std::vector<Activity> running;
    for (const auto& [activity, runs] : candidates) {
        if (runs) running.push_back(activity);
    }
    return running;
}

}  // namespace kavo
