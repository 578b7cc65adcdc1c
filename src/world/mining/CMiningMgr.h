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
    // False from the start of a run until its gold has been collected.
    bool isIdle() const { return m_idle; }

    // Marks the main bar exactly while gold waits.
    void refreshBadge(bool digging) const;

private:
    void onState(Packet& packet);
    void onStarted(Packet& packet);
    void onCollected(Packet& packet);
    void onUpgraded(Packet& packet);

    WeakRef<CLayerMining> m_screen;
    std::uint8_t m_level = 0;
    bool m_idle = true;
};

inline CMiningMgr& mine() {
    return *CSingleton<CMiningMgr>::getMe();
}

}  // namespace kavo
