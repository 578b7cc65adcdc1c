// Outlined text, shrunk, narrowed or wrapped until it fits its box.
#pragma once

#include "packer/pictures/Canvas.h"
#include "packer/pictures/Glyphs.h"

namespace kavo::packer {

struct Lettering {
    std::string text;
    // The font size when there is room for it.
    double size = 22;
    Tone ink = tone("white");
    Hue outline = kShadow;
    Face face = Face::Plain;
    Align align = Align::Centre;
    // What thickens the letters and their outline, in shares of the font size.
    double weight = 0.035;
    double outlineWidth = 0.09;

    void draw(Canvas& canvas, const Box& box) const;
};

}  // namespace kavo::packer
