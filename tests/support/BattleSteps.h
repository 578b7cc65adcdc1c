// Plays a battle through by touches.
#pragma once

#include "support/GameTest.h"

namespace kavo::test {

// Lets the battle that is about to start play itself, or go on doing so, and leaves by its result screens.
void winBattle(GameTest& game);

}  // namespace kavo::test
