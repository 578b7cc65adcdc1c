// The styles that a recipe can name, in five families.
#pragma once

#include <span>

#include "packer/pictures/Motif.h"

namespace kavo::packer {

struct Style {
    std::string_view name;
    void (*paint)(Canvas&, const Motif&);
    std::string_view defaultTone;
    // Any other style shrinks and darkens while it is pressed.
    bool showsPress = false;
};

using Styles = std::span<const Style>;

// What other things lie on: panels, rows, title bars.
Styles surfaceStyles();
// What is tapped: buttons, tabs, check boxes.
Styles controlStyles();
// What stands for something: icons, cards, digits, words.
Styles emblemStyles();
// What shows a way: routes, pointers, beams.
Styles wayStyles();
// Backdrops and ground.
Styles sceneryStyles();
// The layers of the view beyond a battle's board, and what lies on that board.
Styles roadsideStyles();

}  // namespace kavo::packer
