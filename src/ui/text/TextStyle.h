// The game's fonts and recurring colours, and how a label made in code looks.
#pragma once

#include <string_view>

#include "base/Color.h"
#include "base/Geometry.h"
#include "render/TextAlignment.h"

namespace kavo {

inline constexpr std::string_view kGameFont = "FZHTJW.TTF";
inline constexpr std::string_view kSystemFont = "Arial";

inline constexpr Color kGold{250, 205, 18};
// The tint of whatever is picked or unavailable.
inline constexpr Color kGreyedOut{100, 100, 100};

struct TextStyle {
    float size = 22;
    Color color = kWhite;
    Size box;  // a width wraps the text; a height of 0 is free
    TextAlignment align = TextAlignment::Center;
    VerticalAlignment valign = VerticalAlignment::Top;
    std::string_view font = kGameFont;
};

}  // namespace kavo
