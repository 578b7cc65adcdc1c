// What a style is asked to paint: one layer of a recipe, with its settings read and its defaults filled in.
#pragma once

#include "packer/pictures/Lettering.h"
#include "packer/source/Value.h"

namespace kavo::packer {

enum class State { Normal, Pressed, Disabled, Checked };

State stateOf(const Value& recipe);

struct Motif {
    Motif(const Value& recipe, const Box& box, std::string_view defaultTone);

    double radius(double fallback) const { return recipe.number("radius", fallback); }
    bool hasSymbol() const { return !emoji.empty() || !shape.empty(); }

    // The caption in a style's size and ink, unless the recipe has its own.
    Lettering lettering(double size, std::string_view ink = "white") const;
    // The emoji or the shape, if there is one.
    void drawSymbol(Canvas& canvas, const Box& area) const;
    // Symbol and caption: side by side in a wide area, one above the other in any other.
    void drawContent(Canvas& canvas, const Box& area, const Lettering& caption) const;

    const Value& recipe;
    Box box;
    Tone tone;
    // The metal of rims and ornaments.
    Tone trim;
    State state;
    std::string caption;
    std::string emoji;
    std::string shape;
};

}  // namespace kavo::packer
