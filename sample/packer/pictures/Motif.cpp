/*
 * Reads the settings that recipes share and arranges a symbol and a text in an area. The
 * constructor reads the common ones once, while font, ink and alignment are read when they are
 * needed. An emoji takes precedence over a shape.
 */
#include "packer/pictures/Motif.h"

#include "packer/pictures/Symbols.h"

namespace kavo::packer {
namespace {

Tone readTone(const Value& recipe, std::string_view key, std::string_view fallback) {
    const std::string name = recipe.text(key, fallback);
    const std::optional<Tone> tone = findTone(name);
    if (!tone) recipe.fail("there is no tone \"" + name + "\" (a caption follows a colon and a space)");
    return *tone;
}

// The position of the setting's value among `names`.
template <class Enum>
Enum readChoice(const Value& recipe, std::string_view key, std::initializer_list<std::string_view> names,
                Enum fallback) {
    // An absent setting gives the fallback, but an unknown name is an error.
    const Value* setting = recipe.find(key);
    if (!setting) return fallback;
    const auto name = std::ranges::find(names, setting->text());
    if (name == names.end()) setting->fail("cannot be \"" + setting->text() + '"');
    // The index becomes the enum's value, so `names` must follow the enum's order: "disabled" is
    // 2.
    return static_cast<Enum>(name - names.begin());
}

}  // namespace

State stateOf(const Value& recipe) {
    return readChoice(recipe, "state", {"normal", "pressed", "disabled", "checked"}, State::Normal);
}

Motif::Motif(const Value& recipe, const Box& box, std::string_view defaultTone)
    : recipe(recipe),
      box(box),
      tone(readTone(recipe, "tone", defaultTone)),
      trim(readTone(recipe, "trim", "gold")),
      state(stateOf(recipe)),
      caption(recipe.text("caption", "")),
      emoji(recipe.text("emoji", "")),
      shape(recipe.text("shape", "")) {}

Lettering Motif::lettering(double size, std::string_view ink) const {
    return {.text = caption,
            .size = recipe.number("font", size),
            .ink = readTone(recipe, "ink", ink),
            .outline = tone.dark.darker(0.45),
            .align = readChoice(recipe, "align", {"left", "centre", "right"}, Align::Centre)};
}

void Motif::drawSymbol(Canvas& canvas, const Box& area) const {
    if (!emoji.empty()) {
        drawEmoji(canvas, area, emoji);
    } else if (!shape.empty()) {
        // In an area of 100 by 60, the shape gets a square of 60 less 4.8 on each side, so 50.4.
        drawShape(canvas, area.square().inset(area.side() * 0.08), shape, readTone(recipe, "ink", "parchment"));
    }
}

void Motif::drawContent(Canvas& canvas, const Box& area, const Lettering& text) const {
    if (!hasSymbol()) {
        text.draw(canvas, area);
    } else if (text.text.empty()) {
        // A lone symbol is centred unless the text is aligned left; then 100 by 30 gives it the
        // leftmost 30.
        drawSymbol(canvas, text.align == Align::Left ? Box{area.x, area.y, area.side(), area.h} : area);
    } else if (area.w > area.h * 1.7) {
        // In 100 by 40 the symbol gets min(40, 30) = 30, and the text the 68 that remain after a
        // gap of 2.
        const double side = std::min(area.h, area.w * 0.3);
        drawSymbol(canvas, {area.x, area.y, side, area.h});
        text.draw(canvas, {area.x + side + 2, area.y, area.w - side - 2, area.h});
    } else {
        // The symbol reaches a quarter of a line into the text, which is drawn over it. In 50 by
        // 50 with size 22, the line is 20 high and starts at 30, while the symbol ends at 35.
        const double line = std::min(area.h * 0.4, text.size * 1.3);
        drawSymbol(canvas, {area.x, area.y, area.w, area.h - line * 0.75});
        text.draw(canvas, {area.x, area.bottom() - line, area.w, line});
    }
}

}  // namespace kavo::packer
