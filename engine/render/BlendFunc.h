// How drawn colours combine with those beneath. Everything drawn has its colour multiplied by its alpha already.
#pragma once

#include <cstdint>

namespace kavo {

// The scene is opaque, so `DstAlpha` always weighs as `One`, also in a render texture.
enum class BlendFactor : std::uint8_t { Zero, One, OneMinusSrcAlpha, DstAlpha };

struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kNormalBlend{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc kAdditiveBlend{BlendFactor::One, BlendFactor::DstAlpha};
inline constexpr BlendFunc kOpaqueBlend{BlendFactor::One, BlendFactor::Zero};

}  // namespace kavo
