// Colours with eight bits a channel.
#pragma once

#include <cstdint>

namespace kavo {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

// Starts as fully transparent black, unlike `Color`, which starts white.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Rgba&) const = default;
};

// The channels are kept as they are, not multiplied by alpha, so `rgb()` on the result gives back
// `color` even at alpha 0.
constexpr Rgba withAlpha(Color color, std::uint8_t alpha) {
    return {color.r, color.g, color.b, alpha};
}

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace kavo
