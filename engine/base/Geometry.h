// Points, sizes, rectangles and plane transforms. The origin is at the bottom left and y grows upwards.
#pragma once

namespace kavo {

// A braced pair of any two numbers makes a point, so whole-number arithmetic needs no casts.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    template <class X, class Y>
    constexpr Point(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    float length() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W width, H height) : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    constexpr Point center() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : Rect(Point(x, y), Size(width, height)) {}
    constexpr Rect(Point origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    // Edges count as inside.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    constexpr bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }
    Rect intersection(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The smallest upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const;
    // This transform followed by `outer`.
    constexpr Affine then(const Affine& outer) const {
        const Point origin = outer.apply(Point(tx, ty));
        return {a * outer.a + b * outer.c,
                a * outer.b + b * outer.d,
                c * outer.a + d * outer.c,
                c * outer.b + d * outer.d,
                origin.x,
                origin.y};
    }
    // A transform that flattens the plane has no inverse; the result then sends every point far away.
    Affine inverse() const;
};

inline constexpr Size kDesignSize{480, 800};
inline constexpr Rect kDesignRect{Point(), kDesignSize};
inline constexpr float kPi = 3.14159265358979f;

constexpr float toRadians(float degrees) {
    return degrees * kPi / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / kPi;
}

}  // namespace kavo
