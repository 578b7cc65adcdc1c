/*
 * Counts down the time left in a race and opens the lineups of its players. Both startCountdown
 * and the ticks of update end in RefreshTime, which sets figures and marks from m_secondsLeft.
 */
#include "shop/events/races/RacePanel.h"

#include "core/net/Requests.h"
#include "roster/team/CLayerSouls.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {

void RacePanel::hideCountdown() {
    RefreshTime();
    // RefreshTime takes 0 seconds for a race that has ended, so its mark is hidden afterwards.
    hideWidget(this, kEndedMark);
}

void RacePanel::startCountdown(std::uint32_t seconds) {
    m_secondsLeft = seconds;
    RefreshTime();
}

void RacePanel::update(float dt) {
    ILayer::update(dt);
    if (m_secondsLeft != 0 && m_ticker.tick(dt)) startCountdown(m_secondsLeft - 1);
}

// The minute that is under way counts as a whole one.
void RacePanel::RefreshTime() {
    const bool running = m_secondsLeft != 0;
    int label = m_daysLabel;
    // 90061 seconds give 1 day, 1 hour and 2 minutes. The minutes run from 1 to 60.
    for (const std::uint32_t figure : {m_secondsLeft / 86400, m_secondsLeft / 3600 % 24, m_secondsLeft / 60 % 60 + 1}) {
        setNumberText(this, label, figure);
        showWidget(this, label++, running);
    }
    showWidget(this, kRunningMark, running);
    showWidget(this, kEndedMark, !running);
}

void RacePanel::requestLineup(const std::string& player) {
    m_lookups.ask(player);
}

void RacePanel::PaserMsg(Packet& packet, std::uint8_t, std::uint8_t) {
    if (packet.id() != msg::OtherPlayer) return;
    if (const auto player = m_lookups.answer(packet)) CLayerSouls::showOtherPlayer(*this, *player, 600);
}

}  // namespace kavo
