// How far a new player has come through the opening, as the server keeps it.
#pragma once

#include <cstdint>

namespace kavo {

enum OpeningStep : std::uint8_t {
    kOpeningNotBegun = 0,
    kOpeningNamed = 1,
    kOpeningHeroChosen = 2,
    kOpeningBattleDone = 3,
};

}  // namespace kavo
