// Ticks the gift and reward countdowns of the login data once a second, whatever the state.
#pragma once

namespace kavo {

class CGameInfo;

class Countdowns {
public:
    void update(CGameInfo& info, float dt);

private:
    void tickTimedGift(CGameInfo& info, float dt);
    void tickMoneyGift(CGameInfo& info, float dt);
    void tickSoulReward(CGameInfo& info, float dt);

    float m_timedGiftTime = 0;
    float m_moneyGiftTime = 0;
    float m_soulRewardTime = 0;
};

}  // namespace kavo
