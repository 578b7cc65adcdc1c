// The game state of the opening movie ("CG"), which a new player sees after the login.
#pragma once

#include "core/state/IState.h"

namespace kavo {

class CLayerCG;

class CStateCG : public IState {
public:
    // On to the new-player state.
    void NextState();

private:
    void Load() override;
    void PostLoad() override;
    void UnInit() override;

    WeakRef<CLayerCG> m_pLayerCG;
};

}  // namespace kavo
