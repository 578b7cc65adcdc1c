// The trimmings that several styles share, and that make them look like one family.
#pragma once

#include "packer/pictures/Motif.h"

namespace kavo::packer {

// A bevelled metal band just inside a rounded box.
void drawRim(Canvas& canvas, const Box& box, double radius, double width, const Tone& metal);
// A jewelled bracket in each corner.
void drawCorners(Canvas& canvas, const Box& box, double size, const Tone& metal);
void drawJewel(Canvas& canvas, const Box& box, const Tone& tone);
// A line that fades towards both ends.
void drawRule(Canvas& canvas, const Box& box, Hue hue);
// The polished, domed face of a button.
void drawGloss(Canvas& canvas, const Box& box, double radius, const Tone& tone);
// Beams of light from the middle of the box.
void drawRays(Canvas& canvas, const Box& box, Hue hue);

// The caption as a heading, in gilded serif letters.
Lettering titleLettering(const Motif& motif, double size);

}  // namespace kavo::packer
