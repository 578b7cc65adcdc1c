#include "world/mining/CMiningMgr.h"

#include "core/data/CGameInfo.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "main/CLayerMain.h"
#include "main/CStateMain.h"

namespace kavo {

void CMiningMgr::parseMsg(Packet& packet, std::uint8_t sub) {
    switch (sub) {
        case msg::MiningState.sub: onState(packet); break;
        case msg::MiningStart.sub: onStarted(packet); break;
        case msg::MiningCollect.sub: onCollected(packet); break;
        case msg::MiningUpgrade.sub: onUpgraded(packet); break;
        default: break;
    }
}

void CMiningMgr::refreshBadge(bool digging) const {
    g_pGameInfo->miningMark = !digging && !m_idle;
    if (CLayerMain* frame = mainFrame()) frame->showMarker(CLayerMain::kMiningMarker, g_pGameInfo->miningMark);
}

void CMiningMgr::onState(Packet& packet) {
    packet >> m_level >> m_idle;
    if (m_level > kHighestMineLevel) m_level = 0;
    const std::uint32_t seconds = packet.readU32();
    if (m_screen) m_screen->onMiningInfo(seconds);
    refreshBadge(seconds > 0);
}

void CMiningMgr::onStarted(Packet& packet) {
    const auto result = packet.read<MiningResult>();
    if (result == MiningResult::Done) m_idle = false;
    if (m_screen) m_screen->onMiningBegin(result, packet.readU32());
}

void CMiningMgr::onCollected(Packet& packet) {
    const auto result = packet.read<MiningResult>();
    if (result == MiningResult::Done) {
        m_idle = true;
        refreshBadge(false);
    }
    if (m_screen) m_screen->onMiningPick(result, packet.readU32());
}

void CMiningMgr::onUpgraded(Packet& packet) {
    const auto result = packet.read<MiningResult>();
    packet >> m_level;
    if (m_screen) m_screen->onMiningUpdate(result, packet.readU32());
}

}  // namespace kavo
