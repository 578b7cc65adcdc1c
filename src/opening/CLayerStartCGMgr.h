// How far the player is through the opening ("CG"), and its story screen. Reached through `CSingleton`.
#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "opening/OpeningStep.h"

namespace kavo {

class CLayerStartCG;

class CLayerStartCGMgr {
public:
    // Until the first hero is chosen there is nothing to play with.
    bool heroChosen() const { return m_ucOpeningStep >= kOpeningHeroChosen; }

    // The story screen, which is made on first use and only once: null after it has been destroyed.
    Ref<CLayerStartCG> getLayer();
    // The same for the scene that is to own the screen from now on.
    Ref<CLayerStartCG> takeLayer();

    std::uint8_t m_ucOpeningStep = kOpeningNotBegun;

private:
    WeakRef<CLayerStartCG> m_pLayer;
    Ref<Object> m_heldUntilTaken;
    bool m_bCreated = false;
};

// This run began with the opening, which then leads into the main state by itself.
extern bool g_bNewUser;
// The opening story has started and must not be started again.
extern bool g_bTutorial;

// Before another account logs in: clears the two flags and the manager.
void forgetOpening();

}  // namespace kavo
