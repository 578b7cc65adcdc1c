// Waits for another thread.
#pragma once

#include <chrono>
#include <thread>

namespace kavo::test {

// Asks until the condition holds; false when it still does not after a long time.
template <class Condition>
bool eventually(Condition condition, std::chrono::seconds limit = std::chrono::seconds(20)) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(200us);
    }
    return true;
}

}  // namespace kavo::test
