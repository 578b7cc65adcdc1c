/*
 * Paints recipes into images and declares them to the pack. A recipe is first normalised by
 * readRecipe, then its style paints into an image of its own, the layers above are painted onto
 * that image in the same way, and the result is toned and placed on the target. Declared pictures
 * carry their settings along and are painted only when their callback runs.
 */
#include "packer/pictures/Pictures.h"

#include <cmath>
#include <numbers>

#include "packer/Pack.h"
#include "packer/pictures/Recipe.h"
#include "packer/pictures/styles/Styles.h"
#include "packer/source/Pattern.h"

namespace kavo::packer {
namespace {

constexpr double kPressedScale = 0.95;
constexpr double kPressedDimming = 0.22;
constexpr double kDisabledDimming = 0.2;

// Searches the families in the order listed, so a name used in two of them would give the style of
// the earlier one.
const Style& styleOf(const Value& recipe) {
    const std::string& name = recipe.at("style").text();
    for (const Styles family :
         {surfaceStyles(), controlStyles(), emblemStyles(), wayStyles(), sceneryStyles(), roadsideStyles()}) {
        for (const Style& style : family) {
            if (style.name == name) return style;
        }
    }
    recipe.fail("there is no style \"" + name + '"');
}

// Paints a layer, with the layers above it, into its box of `target`.
void paintLayer(Image& target, const Value& recipe, const Box& box) {
    // The list covers the settings of all styles together, so a setting that a style newly reads
    // has to be added here.
    recipe.allowOnly({"style", "size",  "box",   "layers",  "tone",   "trim",   "ink",  "caption",
                      "font",  "align", "emoji", "shape",   "radius", "mood",   "seed", "horizon",
                      "state", "gray",  "dim",   "opacity", "flip",   "rotate", "steps"});
    const Style& style = styleOf(recipe);
    // The layer gets its own coordinates from 0,0 in whole pixels. At least one pixel remains each
    // way, even for a box that rounds to nothing.
    const Box own{0, 0, std::max(1.0, std::round(box.w)), std::max(1.0, std::round(box.h))};
    const Motif motif(recipe, own, style.defaultTone);

    Image image(static_cast<int>(own.w), static_cast<int>(own.h));
    Canvas canvas(image);
    style.paint(canvas, motif);
    if (const Value* layers = recipe.find("layers")) {
        for (const Value& source : layers->items()) {
            const Value layer = readRecipe(source);
            // Layers are placed within this picture's own box, not the target's; without a "box"
            // they cover it whole. They come before the toning below, so a pressed or disabled
            // picture changes together with all it carries.
            paintLayer(image, layer, layer.has("box") ? readBox(layer.at("box"), own) : own);
        }
    }

    // Styles with showsPress paint their own pressed look, so they are neither shrunk nor dimmed
    // for it.
    const bool pressed = motif.state == State::Pressed && !style.showsPress;
    const bool disabled = motif.state == State::Disabled;
    if (disabled || recipe.flag("gray", false)) image.desaturate();
    // The dimmings add up: "dim" 0.1 on a disabled picture gives 0.3.
    image.dim(recipe.number("dim", 0) + (pressed ? kPressedDimming : 0) + (disabled ? kDisabledDimming : 0));

    cairo_t* const context = target.context();
    const double scale = pressed ? kPressedScale : 1;
    cairo_save(context);
    // The origin moves to the middle of the box, so that turning, mirroring and shrinking leave
    // the centre in place. Cairo applies the last transform first: the image is scaled and
    // flipped, then rotated, then moved.
    cairo_translate(context, std::round(box.x) + own.midX(), std::round(box.y) + own.midY());
    cairo_rotate(context, recipe.number("rotate", 0) * std::numbers::pi / 180);
    cairo_scale(context, recipe.flag("flip", false) ? -scale : scale, scale);
    target.draw(image, -own.midX(), -own.midY(), recipe.number("opacity", 1));
    cairo_restore(context);
}

}  // namespace

Image paintPicture(const Value& recipe) {
    const Box size = readSize(readRecipe(recipe).at("size"));
    // The original recipe is passed on and read again, which is harmless because readRecipe leaves
    // an object unchanged.
    return paintPicture(recipe, static_cast<int>(size.w), static_cast<int>(size.h));
}

Image paintPicture(const Value& recipe, int width, int height) {
    Image image(width, height);
    const Box whole{0, 0, 1.0 * width, 1.0 * height};
    const Value settings = readRecipe(recipe);
    paintLayer(image, settings, settings.has("box") ? readBox(settings.at("box"), whole) : whole);
    return image;
}

void addPicture(Pack& pack, const std::string& name, const Value& recipe) {
    Value settings = readRecipe(recipe);
    // The text must be taken before the settings move into the callback, which owns them because
    // it may run after `recipe` is gone.
    const std::string content = settings.dump();
    pack.add("assets/" + name, recipe.where(), content,
             [settings = std::move(settings)] { return paintPicture(settings).png(); });
}

void writePictures(Pack& pack) {
    pack.forEachDocument("pictures", [&](const Value& document) {
        for (const Value& entry : document.items()) {
            // The recipe is taken apart first, so that each of its settings can vary by itself.
            pack.attempt([&] {
                // One entry can yield several pictures, since expand gives a list of names with
                // their recipes.
                for (const auto& [name, recipe] : expand(entry.key(), readRecipe(entry)))
                    addPicture(pack, name, recipe);
            });
        }
    });
}

}  // namespace kavo::packer
