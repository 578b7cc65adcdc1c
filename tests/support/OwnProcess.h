// Runs one test of this program in a process of its own, because the game keeps much of its state in globals.
#pragma once

#include <string>

namespace kavo::test {

// Whether the test passed there. A disabled test runs too: it is the body of a test that starts it.
bool passesInOwnProcess(const std::string& test);

}  // namespace kavo::test
