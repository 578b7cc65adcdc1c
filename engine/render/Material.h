// Everything but the texture that decides how a shape is drawn.
#pragma once

#include <cstdint>

#include "render/BlendFunc.h"

namespace kavo {

enum class ShaderProgram : std::uint8_t {
    PositionTextureColor,
    // Discards the fragments whose texture alpha is not above the renderer's alpha-test value.
    PositionTextureColorAlphaTest,
};

struct Material {
    BlendFunc blend = kNormalBlend;
    ShaderProgram program = ShaderProgram::PositionTextureColor;
    // Orders shapes by their vertex z, whatever order they are drawn in.
    bool depthTest = false;

    constexpr bool operator==(const Material&) const = default;
};

}  // namespace kavo
