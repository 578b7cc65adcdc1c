// A panel of a ranking that is rewarded when its countdown ends, and whose players' lineups can be viewed.
#pragma once

#include "shop/events/ActivityPanel.h"
#include "shop/events/SecondTicker.h"
#include "shop/othuserinfo.h"

namespace kavo {

class RacePanel : public ActivityPanel {
public:
    enum Mark { kRunningMark = 29, kEndedMark = 30 };

    void update(float dt) override;
    void PaserMsg(Packet& packet, std::uint8_t main, std::uint8_t sub) override;

protected:
    // The labels of the hours and the minutes have the two tags after that of the days.
    explicit RacePanel(int daysLabel) : m_daysLabel(daysLabel) {}

    // Until the server has told how long is left.
    void hideCountdown();
    void startCountdown(std::uint32_t seconds);
    void requestLineup(const std::string& player);

private:
    void RefreshTime();

    int m_daysLabel;
    std::uint32_t m_secondsLeft = 0;
    SecondTicker m_ticker;
    AskedPlayers m_lookups;
};

}  // namespace kavo
