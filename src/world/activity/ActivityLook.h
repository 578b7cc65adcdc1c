// What the activity screens have in common to the eye.
#pragma once

#include <cstdint>
#include <string>

#include "render/Label.h"

namespace kavo {

inline constexpr Color kActivityYellow{255, 240, 0};
// Of the map choice, the stage entry and the pop-ups, each on the screen that opened it.
inline constexpr int kActivityDialogZ = 200;
inline constexpr Rect kActivityDialogShield{0, 135, 480, 580};

// A number of challenges, or their price.
inline void showCountFigure(Label& label, std::int64_t figure) {
    label.setString(std::to_string(figure));
    label.setColor(kWhite);
    label.setFontSize(20);
}

}  // namespace kavo
