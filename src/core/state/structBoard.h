// One line of the scrolling notice board.
#pragma once

#include <cstdint>
#include <string>

namespace kavo {

struct structBoard {
    std::uint32_t color = 0;  // 0xRRGGBB
    std::string text;
};

inline constexpr float kBoardFontSize = 18;
// In points a second.
inline constexpr int g_BoardScrollSpeed = 100;

// How long lines of this width in all take to scroll by.
constexpr int boardScrollSeconds(int width) {
    return (width + 240) * 2 / g_BoardScrollSpeed;
}

}  // namespace kavo
