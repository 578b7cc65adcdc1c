// The small images that pictures carry: emoji, and bevelled shapes such as stars and arrows.
#pragma once

#include "packer/pictures/Canvas.h"

namespace kavo::packer {

// As large as fits the box, over a soft shadow of itself.
void drawEmoji(Canvas& canvas, const Box& box, const std::string& emoji);

// Stretched over the box. Throws when there is no shape of that name.
void drawShape(Canvas& canvas, const Box& box, std::string_view name, const Tone& tone);

}  // namespace kavo::packer
