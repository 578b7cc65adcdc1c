// Plays the way into the game by touches.
#pragma once

#include <string>

#include "support/GameTest.h"

namespace kavo::test {

inline constexpr const char* kPlayerAccount = "tester";
inline constexpr const char* kPlayerPassword = "open sesame";

// From the launch, or from the start screen, to the account dialog. The logo is cut short.
void openAccountDialog(GameTest& game);
// Fills in the account dialog and taps its login button.
void submitLogin(GameTest& game, const std::string& account = kPlayerAccount,
                 const std::string& password = kPlayerPassword);
// Enters the server that is chosen, and returns when the login state has given way to the next.
void enterChosenServer(GameTest& game);

// All three.
void playThroughLogin(GameTest& game, const std::string& account = kPlayerAccount);

}  // namespace kavo::test
