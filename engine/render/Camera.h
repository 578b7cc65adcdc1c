// A node's own point of view. Moving the eye tilts the node and its children about the node's anchor.
#pragma once

namespace kavo {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr bool operator==(const Vector3&) const = default;
};

// The default camera looks straight down from just above the node, which changes nothing.
struct Camera {
    Vector3 eye{0, 0, 0.001f};
    Vector3 center{0, 0, 0};
    Vector3 up{0, 1, 0};
};

}  // namespace kavo
