// The states that the game can be in.
#pragma once

namespace kavo {

enum class StateId {
    None = 0,
    Logo = 1,
    CheckVersion = 2,
    Login = 3,
    Main = 4,
    Loading = 5,
    Combat = 6,
    Tutorial = 7,
    OpeningMovie = 8,
};

}  // namespace kavo
