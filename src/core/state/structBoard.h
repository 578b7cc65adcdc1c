// One line of the scrolling notice board.
#pragma once

#include <cstdint>
#include <string>

namespace kavo {

struct structBoard {
    std::uint32_t color = 0;  // 0xRRGGBB
    std::string text;
};

// In points a second.
inline constexpr int g_BoardScrollSpeed = 100;

}  // namespace kavo
