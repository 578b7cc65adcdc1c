// What is known of the gold mine, also while its screen is closed. Reached through `CSingleton`.
#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "core/CSingleton.h"
#include "world/mining/CLayerMining.h"

namespace kavo {

class Packet;

class CMiningMgr {
public:
    // Takes every reply about the mine and passes it on to the screen.
    void parseMsg(Packet& packet, std::uint8_t sub);
    void setScreen(CLayerMining* screen) { m_screen = screen; }

    std::uint8_t level() const { return m_level; }
    // A run can be started.
    bool isIdle() const { return m_flag == kIdle; }
    // A run has ended and its gold can be collected.
    bool hasGold() const { return m_flag == kGoldWaiting; }

    // Marks the main bar exactly while gold waits.
    void refreshBadge(bool digging) const;

private:
    // Any other value of the server's flag allows neither.
    enum Flag : std::uint8_t { kGoldWaiting = 0, kIdle = 1 };

    void onState(Packet& packet);
    void onStarted(Packet& packet);
    void onCollected(Packet& packet);
    void onUpgraded(Packet& packet);

    WeakRef<CLayerMining> m_screen;
    std::uint8_t m_level = 0;
    std::uint8_t m_flag = kIdle;
};

inline CMiningMgr& mine() {
    return *CSingleton<CMiningMgr>::getMe();
}

}  // namespace kavo
