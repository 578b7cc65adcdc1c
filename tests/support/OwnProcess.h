// Runs one test of this program in a process of its own, because the game keeps much of its state in globals.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace kavo::test {

// Whether the test passed there. A disabled test runs too: it is the body of a test that starts it.
bool passesInOwnProcess(const std::string& test);

// The number of a process that has ended: a child, reaped at once.
inline long endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) _exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Runs one test in a process of its own without waiting: several such processes run side by side.
class OwnProcess {
public:
    explicit OwnProcess(const std::string& test);
    OwnProcess(const OwnProcess&) = delete;
    OwnProcess& operator=(const OwnProcess&) = delete;
    // Waits for the process, if `passed` has not.
    ~OwnProcess();

    // Waits for the process to end.
    bool passed();

private:
    pid_t m_child = -1;
    bool m_passed = false;
};

}  // namespace kavo::test
