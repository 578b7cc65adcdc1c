// What is known of the spa, also while its screen is closed: the main state hands it every spa message. Reached
// through `CSingleton`.
#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "core/CSingleton.h"
#include "shop/spa/CLayerSpa.h"

namespace kavo {

class Packet;

class CSpaMgr {
public:
    void parseMsg(Packet& packet, std::uint8_t sub);
    // The server's time of day, which only an open screen needs.
    void parseTime(Packet& packet);

    // The opener hands over the screen; it is forgotten once the screen is gone.
    void setScreen(CLayerSpa* screen) { m_layer = screen; }
    CLayerSpa* screen() const { return m_layer.get(); }

    std::uint8_t level = 0;
    bool isDone = false;  // bathed in the period that is open now
    bool isOpen = false;
    // The taps on the girl in the open period. They outlive the screen, and count from 0 again once the bath has been
    // claimed or the period has closed.
    int spaTapCount = 0;

private:
    void onState(Packet& packet);
    void onBathed(Packet& packet);
    void onUpgraded(Packet& packet);

    WeakRef<CLayerSpa> m_layer;
};

inline CSpaMgr& spa() {
    return *CSingleton<CSpaMgr>::getMe();
}

// Shows the main frame's spa mark while the spring is open and the player has not bathed.
void showSpaMark();

}  // namespace kavo
