// Turns one element of a layout's source into the attributes that the game's loader reads.
#pragma once

#include <optional>

#include "packer/layouts/Element.h"
#include "packer/pictures/Box.h"

namespace kavo::packer {

class Pack;

// The widget's own attributes and its "type", taken from the element's name unless it has one.
Value widgetAttributes(const Element& element);

// The loader measures a nested widget in one of several ways, by its type and "ext". This sets x, y, w and h so that
// the widget ends up in `box`, which is measured from the top-left corner of the parent, if there is one.
// `parent` is measured on the screen.
void placeWidget(Value& widget, const Box& box, const std::optional<Box>& parent);

// Declares the pictures of the widget's "art" recipe, in each state that it needs, and names them in its attributes.
void paintWidget(Value& widget, Pack& pack);

}  // namespace kavo::packer
