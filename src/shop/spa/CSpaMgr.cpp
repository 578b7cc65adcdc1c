/*
 * Decodes the server's spa messages, stores what they say, and then tells the screen, which reads
 * the stored values. The screen is held weakly and may be missing, so it is tested before each
 * use, while the level, the flags and the crystals are kept either way.
 */
#include "shop/spa/CSpaMgr.h"

#include "core/data/CGameInfo.h"
#include "core/data/CMyInfo.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "core/net/Requests.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"
#include "shop/spa/SpaRules.h"

namespace kavo {

void showSpaMark() {
    if (CLayerMain* frame = mainFrame()) frame->showMarker(CLayerMain::kSpaMarker, g_pGameInfo->spaMark);
}

void CSpaMgr::parseMsg(Packet& packet, std::uint8_t sub) {
    switch (sub) {
        case msg::SpaState.sub: onState(packet); break;
        case msg::SpaBathe.sub: onBathed(packet); break;
        case msg::SpaUpgrade.sub: onUpgraded(packet); break;
        default: break;
    }
}

void CSpaMgr::parseTime(Packet& packet) {
    if (!m_layer) return;
    if (const auto clock = readServerClock(packet)) m_layer->setNextPeriod(secondsToNextSpaPeriod(*clock));
}

// An unreadable state changes nothing. A closed spring drops the taps and asks for the server's
// clock, whose answer comes back through `parseTime` and sets the countdown.
void CSpaMgr::onState(Packet& packet) {
    const auto state = readSpaState(packet);
    if (!state) return;
    isDone = state->bathed;
    level = state->level;
    isOpen = state->open;
    if (!isOpen) {
        spaTapCount = 0;
        sendRequest(msg::ServerClock);
    }
    if (m_layer) m_layer->onSpaInfo();
    g_pGameInfo->spaMark = isOpen && !isDone;
    showSpaMark();
}

void CSpaMgr::onBathed(Packet& packet) {
    const auto reply = readSpaBathReply(packet);
    if (reply && m_layer) m_layer->onStart(*reply);
}

void CSpaMgr::onUpgraded(Packet& packet) {
    const auto reply = readSpaUpgradeReply(packet);
    if (!reply) return;
    // A level above the highest is ignored, but the crystals and the result of the same reply
    // still count.
    if (reply->level <= kHighestSpaLevel) level = reply->level;
    g_pMyInfo->crystals = reply->crystals;
    refreshMoney();
    if (m_layer) m_layer->onUpdate(reply->result);
}

}  // namespace kavo
