/*
 * Reads shared recipe settings, with fallbacks for those left out and a failure at the recipe's
 * place for a malformed point or a count out of range.
 */
#include "packer/rigs/RigSettings.h"

#include "packer/source/Pattern.h"

namespace kavo::packer {

Vec sizeOf(const Value& recipe, Vec fallback) {
    const Value* size = recipe.find("size");
    if (!size) return fallback;
    // "300x40" splits into two sides; "120" stays one piece, which is both front and back and so
    // gives a square.
    const std::vector<std::string> sides = split(size->text(), 'x');
    // Wrapping the piece in a Value with the old place lets a bad number be reported where the
    // size was written.
    const auto length = [&](const std::string& side) { return Value(Value::Kind::Text, size->where(), side).number(); };
    return {length(sides.front()), length(sides.back())};
}

Vec pointOf(const Value& recipe, std::string_view key, Vec fallback) {
    const Value* point = recipe.find(key);
    if (!point) return fallback;
    if (point->items().size() != 2) point->fail("expected [x, y]");
    return {point->items()[0].number(), point->items()[1].number()};
}

std::string toneOf(const Value& recipe) {
    return recipe.text("tone", "gold");
}

int countOf(const Value& recipe, int fallback) {
    const std::int64_t count = recipe.integer("count", fallback);
    if (count < 0 || count > 64) recipe.fail("count must be from 0 to 64");
    return static_cast<int>(count);
}

}  // namespace kavo::packer
