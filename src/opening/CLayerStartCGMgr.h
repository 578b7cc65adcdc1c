// How far the player is through the opening ("CG"), and its story screen. Reached through `CSingleton`.
#pragma once

#include <cstdint>

namespace kavo {

enum OpeningStep : std::uint8_t {
    kOpeningNotBegun = 0,
    kOpeningNamed = 1,
    kOpeningHeroChosen = 2,
    kOpeningBattleDone = 3,
};

class CLayerStartCGMgr {
public:
    // Until the first hero is chosen there is nothing to play with.
    bool heroChosen() const { return m_ucOpeningStep >= kOpeningHeroChosen; }

    std::uint8_t m_ucOpeningStep = kOpeningNotBegun;
};

// This run began with the opening, which then leads into the main state by itself.
extern bool g_bNewUser;
// The opening story has started and must not be started again.
extern bool g_bTutorial;

// Before another account logs in: clears the two flags and the manager.
void forgetOpening();

}  // namespace kavo
