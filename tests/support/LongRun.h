// Tests that can go on for as long as one likes do a short pass in `./check`, and all of it in `./check --long`.
#pragma once

#include <cstdlib>

namespace kavo::test {

inline bool isLongRun() {
    return std::getenv("KAVO_LONG") != nullptr;
}

}  // namespace kavo::test
