// The screens' layouts. Their sources are layouts with some shorthand, which the pack's README describes.
#pragma once

#include "packer/pictures/Box.h"

namespace kavo::packer {

class Pack;

inline constexpr Box kScreen{0, 0, 480, 800};

// Declares each file below "layouts/" and the pictures that it carries recipes for. A layout may also show any picture
// that is declared by then.
void writeLayouts(Pack& pack);

}  // namespace kavo::packer
