// The game state of a new player between the movie and the lobby: the story screen and, if the server starts it, the
// introductory battle in its place.
#pragma once

#include "core/state/IState.h"

namespace kavo {

class CLayerCombat;

class CStateTutorial : public IState {
public:
    void PaserMsg(Packet& packet) override;

private:
    void Load() override;
    void onBattleStart(Packet& packet);
    void passToBattle(Packet& packet);

    bool m_bLoaded = false;
    WeakRef<CLayerCombat> m_pCombat;
};

}  // namespace kavo
