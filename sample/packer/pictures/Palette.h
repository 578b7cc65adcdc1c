// The colours that every picture of the pack is painted with.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kavo::packer {

struct Hue {
    double r = 0, g = 0, b = 0, a = 1;

    static constexpr Hue hex(std::uint32_t rgb) {
        return {(rgb >> 16 & 0xff) / 255.0, (rgb >> 8 & 0xff) / 255.0, (rgb & 0xff) / 255.0};
    }
    constexpr Hue mix(Hue other, double share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share, a};
    }
    constexpr Hue alpha(double opacity) const { return {r, g, b, opacity}; }
    constexpr Hue lighter(double share) const { return mix(hex(0xffffff), share); }
    // Shadows lean towards blue, which keeps dark colours rich.
    constexpr Hue darker(double share) const { return mix(hex(0x080614), share); }
    constexpr double brightness() const { return 0.3 * r + 0.59 * g + 0.11 * b; }
};

inline constexpr Hue kLight = Hue::hex(0xffffff);
inline constexpr Hue kShadow = Hue::hex(0x080614);

// A colour with its highlight and its shade.
struct Tone {
    Hue light, base, dark;

    // Darkened until white text reads on it.
    Tone deep() const;
};

// A name of the palette or "#rrggbb".
std::optional<Tone> findTone(std::string_view name);
// For the names that the styles themselves use.
Tone tone(std::string_view name);

}  // namespace kavo::packer
