// The game state of a battle: it shows the battle screen that fits the map and passes the server's replies on to it.
#pragma once

#include "core/state/IState.h"

namespace kavo {

class CLayerCombat;

class CStateCombat : public IState {
public:
    void PaserMsg(Packet& packet) override;

protected:
    void Load() override;

private:
    WeakRef<CLayerCombat> m_screen;
};

}  // namespace kavo
