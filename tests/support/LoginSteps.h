// Plays the way into the game by touches.
#pragma once

#include <cstddef>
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

// A gateway list of exactly `size` bytes that names one server, padded with a comment.
std::string gatewayListOfSize(const std::string& host, int port, std::size_t size);

// All three.
void playThroughLogin(GameTest& game, const std::string& account = kPlayerAccount);

}  // namespace kavo::test
