/*
 * Turns a layout element into a finished widget in three steps that the layout writer calls in
 * order. The first checks and completes the attributes, the second writes the place in the
 * coordinates that the widget's type expects, and the third replaces an "art" recipe by the names
 * of pictures, which it also declares in the pack.
 */
#include "packer/layouts/Widget.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

#include "packer/layouts/Layouts.h"
#include "packer/pictures/Pictures.h"
#include "packer/pictures/Recipe.h"

namespace kavo::packer {
namespace {

constexpr std::string_view kTypes[] = {"sprite", "9sprite",     "button",    "editbox", "checkbox",
                                       "label",  "strokelabel", "tableview", "pastry"};
constexpr std::int64_t kCell = 1;
constexpr std::int64_t kCorner = 2;
constexpr std::size_t kLongestSlug = 28;

enum class Measured { FromParentTop, FromParentBottom, AsOnScreen, OnScreen };

// The order of the tests counts. An "ext" of 2 measures a sprite or a pastry from the bottom, but
// an edit box is settled whatever its "ext", and a checkbox is measured on the screen only when
// its "ext" is 0.
Measured nestedMeasure(const Value& widget) {
    const std::string& type = widget.at("type").text();
    const std::int64_t ext = widget.integer("ext", 0);
    if (type == "editbox" || type == "tableview") return Measured::AsOnScreen;
    if (type == "sprite" && ext == kCell) return Measured::FromParentTop;
    if (type == "pastry" ? ext == kCorner : ext != 0) return Measured::FromParentBottom;
    if (type == "checkbox") return Measured::OnScreen;
    return type == "sprite" || type == "button" || type == "label" ? Measured::FromParentTop : Measured::AsOnScreen;
}

// A readable name that is the same for equal recipes, so that they share one file.
std::string nameFor(const Value& recipe) {
    std::string slug;
    // The style "Red Button" with the caption "OK!" gives "red_button_ok_": a run of other
    // characters shrinks to one underscore. The letter is unsigned because `isalnum` is undefined
    // for negative values.
    for (const unsigned char letter : recipe.at("style").text() + ' ' + recipe.text("caption", "")) {
        if (std::isalnum(letter)) {
            slug += static_cast<char>(std::tolower(letter));
        } else if (!slug.ends_with('_')) {
            slug += '_';
        }
    }
    slug.resize(std::min(slug.size(), kLongestSlug));
    // Taken from the whole recipe, to tell apart pictures whose style and caption give the same
    // slug.
    const auto hash = static_cast<std::uint32_t>(std::hash<std::string>()(recipe.dump()));
    return fmt::format("art/{}{}{:08x}.png", slug, slug.ends_with('_') ? "" : "_", hash);
}

void paintState(Value& widget, Pack& pack, std::string_view attribute, Value recipe, const std::string& state = {}) {
    // Set before the name is derived, so that the state counts towards it.
    if (!state.empty()) recipe.set("state", state);
    const std::string name = widget.text(attribute, nameFor(recipe));
    // An attribute that is present but empty asks for no picture in this state.
    if (name.empty()) return widget.erase(attribute);
    addPicture(pack, name, recipe);
    widget.set(attribute, name);
}

}  // namespace

Value widgetAttributes(const Element& element) {
    Value widget = element.attributes;
    widget.allowOnly({"type",    "at",       "art",       "x",         "y",           "w",         "h",
                      "zorder",  "tag",      "ext",       "pic",       "scale",       "visible",   "action",
                      "capx",    "capy",     "capw",      "caph",      "scrollscale", "normal",    "selected",
                      "disable", "checked",  "id",        "text",      "size",        "shader",    "sw",
                      "sh",      "multline", "direction", "fillorder", "Alignment",   "VAlignment"});
    const std::string type = widget.text("type", element.name == "nine" ? "9sprite" : element.name);
    if (std::ranges::find(kTypes, type) == std::end(kTypes)) widget.fail("there is no widget \"" + type + '"');
    widget.set("type", type);
    // An empty tag counts as no tag and has to go before the loop below reads it as a number.
    if (widget.text("tag", "none").empty()) widget.erase("tag");
    for (const char* number : {"tag", "ext", "zorder", "id"}) widget.integer(number, 0);
    return widget;
}

void placeWidget(Value& widget, const Box& box, const std::optional<Box>& parent) {
    Box written = box;
    // A widget without a parent keeps its box. In a parent 300 high at 40, 100, a box at 10, 20
    // that is 50 high gets y 230 from the bottom, y 520 as on screen, or x 50 and y 120 on the
    // screen.
    switch (parent ? nestedMeasure(widget) : Measured::FromParentTop) {
        case Measured::FromParentTop: break;
        case Measured::FromParentBottom: written.y = parent->h - box.bottom(); break;
        case Measured::AsOnScreen: written.y += kScreen.h - parent->h; break;
        case Measured::OnScreen: written = box.moved(parent->x, parent->y); break;
    }
    for (const auto& [name, length] :
         {std::pair{"x", written.x}, {"y", written.y}, {"w", written.w}, {"h", written.h}}) {
        widget.set(name, std::to_string(std::lround(length)));
    }
}

void paintWidget(Value& widget, Pack& pack) {
    if (!widget.has("art")) return;
    Value recipe = readRecipe(widget.at("art"));
    widget.erase("art");
    // A widget 120 wide and 40 high gives "120x40".
    if (!recipe.has("size")) recipe.set("size", widget.at("w").text() + 'x' + widget.at("h").text());

    const std::string type = widget.at("type").text();
    if (type == "button" || type == "checkbox") {
        // The normal picture comes first, since the test below compares against its name.
        paintState(widget, pack, "normal", recipe);
        // A button that names one picture twice has no pressed look.
        if (widget.text("selected", "") != widget.at("normal").text())
            paintState(widget, pack, "selected", recipe, "pressed");
        paintState(widget, pack, type == "button" ? "disable" : "checked", recipe,
                   type == "button" ? "disabled" : "checked");
    } else if (type == "sprite" || type == "9sprite" || type == "editbox") {
        paintState(widget, pack, "pic", recipe);
    } else {
        widget.fail("a " + type + " has no picture");
    }
}

}  // namespace kavo::packer
