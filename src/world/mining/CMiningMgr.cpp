/*
 * Keeps the mine's level and flag from the server's replies and forwards each result to the screen
 * if one is open. The state is updated first, so it stays current while no screen exists. The flag
 * also drives the marker on the main bar, which depends on whether a countdown still runs.
 */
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

// The flag alone is not enough, because `onStarted` sets it to gold waiting when the run begins.
// With 30 seconds left, `digging` is true and the mark stays off.
void CMiningMgr::refreshBadge(bool digging) const {
    g_pGameInfo->miningMark = !digging && hasGold();
    if (CLayerMain* frame = mainFrame()) frame->showMarker(CLayerMain::kMiningMarker, g_pGameInfo->miningMark);
}

void CMiningMgr::onState(Packet& packet) {
    const std::uint8_t level = packet.readU8();
    const std::uint8_t flag = packet.readU8();
    const std::uint32_t seconds = packet.readU32();
    // Its missing flag would read as gold waiting.
    if (packet.wasShort()) return;
    // A level above 2 is taken as 0, which keeps it within the table of offers.
    m_level = level > kHighestMineLevel ? 0 : level;
    m_flag = flag;
    if (m_screen) m_screen->onMiningInfo(seconds);
    refreshBadge(seconds > 0);
}

void CMiningMgr::onStarted(Packet& packet) {
    const auto result = packet.read<MiningResult>();
    if (result == MiningResult::Done) m_flag = kGoldWaiting;
    if (m_screen) m_screen->onMiningBegin(result, packet.readU32());
}

// A success without the new total of gold or crystals would zero it, so it is left out; a refusal is still
// explained.
void CMiningMgr::onCollected(Packet& packet) {
    const auto result = packet.read<MiningResult>();
    const std::uint32_t gold = packet.readU32();
    if (result == MiningResult::Done) {
        if (packet.wasShort()) return;
        m_flag = kIdle;
        // Must follow the change of the flag, which it reads through `hasGold()`.
        refreshBadge(false);
    }
    if (m_screen) m_screen->onMiningPick(result, gold);
}

// A complete reply updates the level whatever its result. A short one leaves the level alone and
// reaches the screen only if it is a refusal.
void CMiningMgr::onUpgraded(Packet& packet) {
    const auto result = packet.read<MiningResult>();
    const std::uint8_t level = packet.readU8();
    const std::uint32_t crystals = packet.readU32();
    if (!packet.wasShort()) {
        m_level = level;
    } else if (result == MiningResult::Done) {
        return;
    }
    if (m_screen) m_screen->onMiningUpdate(result, crystals);
}

}  // namespace kavo
