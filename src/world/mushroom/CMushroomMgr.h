// The player's stock of mushrooms, and the way of the field's replies to its screen. Reached through `CSingleton`.
#pragma once

#include "core/CSingleton.h"
#include "world/mushroom/CLayerMushroom.h"

namespace kavo {

class CMushroomMgr {
public:
    // Asks the server for the stock.
    CMushroomMgr();

    void parseMsg(Packet& packet, std::uint8_t sub);

    CLayerMushroom* screen() const { return m_screen.get(); }
    void setScreen(CLayerMushroom* screen) { m_screen = screen; }

    std::array<std::uint32_t, kMushroomKinds> stock{};

private:
    WeakRef<CLayerMushroom> m_screen;
};

inline CMushroomMgr& mushrooms() {
    return *CSingleton<CMushroomMgr>::getMe();
}

}  // namespace kavo
