// The game state of one account.
#pragma once

#include <cstdint>

namespace kavo::server {

struct Account {
    std::uint8_t openingStep = 0;
};

}  // namespace kavo::server
