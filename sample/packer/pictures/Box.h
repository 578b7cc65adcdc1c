// An upright rectangle measured from the top-left corner, as pictures and layouts are.
#pragma once

#include <algorithm>

namespace kavo::packer {

class Value;

struct Box {
    double x = 0, y = 0, w = 0, h = 0;

    double right() const { return x + w; }
    double bottom() const { return y + h; }
    double midX() const { return x + w / 2; }
    double midY() const { return y + h / 2; }
    double side() const { return std::min(w, h); }

    Box inset(double by) const { return inset(by, by); }
    Box inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    // A portion, given in shares of the width and height.
    Box portion(double left, double top, double width, double height) const {
        return {x + w * left, y + h * top, w * width, h * height};
    }
    // The largest square in the middle.
    Box square() const { return around(midX(), midY(), side() / 2); }
    static Box around(double x, double y, double radius) { return {x - radius, y - radius, 2 * radius, 2 * radius}; }
};

// Reads "x y w h" or "x,y,w,h" within `outer`. Each is a number, a share of the outer size, or both: "50%-20".
Box readBox(const Value& text, const Box& outer);
// Reads "120x48" as a box at the origin.
Box readSize(const Value& text);

}  // namespace kavo::packer
