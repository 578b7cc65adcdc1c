// Outlines of texts and pictures of emoji, taken from the system's fonts. Safe to call from any thread.
#pragma once

#include "packer/pictures/Box.h"
#include "packer/pictures/Image.h"

namespace kavo::packer {

enum class Face { Plain, Title, Figures };
enum class Align { Left, Centre, Right };

// Outlines come at this font size and are scaled by whoever draws them.
inline constexpr double kOutlineFontSize = 64;

struct TextOutline {
    std::shared_ptr<cairo_path_t> path;
    // From the first line's capitals down to the last line's baseline.
    Box body;
};

// Breaks the text at spaces into about `lines` lines.
TextOutline outlineOf(const std::string& text, Face face, Align align, int lines);

// Throws when the emoji font lacks it.
const Image& emojiImage(const std::string& emoji);

}  // namespace kavo::packer
