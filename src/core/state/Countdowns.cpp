/*
 * Counts three separate timers down in whole seconds. `update` hands the frame time to one step
 * for each countdown, which gathers it in its own member and takes at most one second a call off
 * the figure in `CGameInfo`. A timer stands still while its countdown has nothing to count.
 */
#include "core/state/Countdowns.h"

#include "core/data/CGameInfo.h"
#include "core/net/CNetMsgHandler.h"
#include "core/net/MessageIds.h"

namespace kavo {

void Countdowns::update(CGameInfo& info, float dt) {
    tickTimedGift(info, dt);
    tickMoneyGift(info, dt);
    tickSoulReward(info, dt);
}

void Countdowns::tickTimedGift(CGameInfo& info, float dt) {
    if (info.gifts.onlineGiftSeconds == 0) return;
    m_timedGiftTime += dt;
    if (m_timedGiftTime < 1) return;
    m_timedGiftTime = 0;
    --info.gifts.onlineGiftSeconds;
}

void Countdowns::tickMoneyGift(CGameInfo& info, float dt) {
    if (info.spending.secondsLeft == 0) return;
    if (m_moneyGiftTime < 1) {
        m_moneyGiftTime += dt;
        return;
    }
    m_moneyGiftTime = 0;
    --info.spending.secondsLeft;
}

void Countdowns::tickSoulReward(CGameInfo& info, float dt) {
    if (info.soulRewards.empty() || !info.soulRewards.front().isOnShow()) return;
    m_soulRewardTime += dt;
    if (m_soulRewardTime < 1) return;
    // Keeps the fraction: 1.25 leaves 0.25 for the next second, so the countdown does not drift.
    m_soulRewardTime -= 1;
    if (--info.soulRewards.front().secondsLeft == 0) g_pNetMsgHandler->SendMsg(Packet(msg::TimeSoulEnded));
}

}  // namespace kavo
