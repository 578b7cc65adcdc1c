/*
 * Parses the texts that give places and sizes. Places are resolved against an outer box, sizes are
 * plain numbers within limits, and both pass their source value down so that a bad number carries
 * its origin.
 */
#include "packer/pictures/Box.h"

#include "packer/source/Pattern.h"

namespace kavo::packer {
namespace {

constexpr double kLongestSide = 4096;

double toNumber(std::string_view digits, const Value& origin) {
    // In "50%+20" the offset arrives here as "+20"; a minus sign stays, as part of the number.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    return Value(Value::Kind::Text, origin.where(), std::string(digits)).number();
}

double toLength(std::string_view text, double whole, const Value& origin) {
    const std::size_t percent = text.find('%');
    if (percent == std::string_view::npos) return toNumber(text, origin);
    const std::string_view offset = text.substr(percent + 1);
    // With a whole of 200, "50%-20" gives 200 * 50 / 100 - 20 = 80.
    return whole * toNumber(text.substr(0, percent), origin) / 100 + (offset.empty() ? 0 : toNumber(offset, origin));
}

}  // namespace

Box readBox(const Value& text, const Box& outer) {
    std::string spaced = text.text();
    std::ranges::replace(spaced, ',', ' ');
    const std::vector<std::string> lengths = words(spaced);
    if (lengths.size() != 4) text.fail("expected x, y, width and height, not \"" + text.text() + '"');
    // Positions are shifted by the outer corner; width and height are not.
    return {outer.x + toLength(lengths[0], outer.w, text), outer.y + toLength(lengths[1], outer.h, text),
            toLength(lengths[2], outer.w, text), toLength(lengths[3], outer.h, text)};
}

Box readSize(const Value& text) {
    const std::vector<std::string> sides = split(text.text(), 'x');
    if (sides.size() != 2) text.fail("expected a size such as 120x48");
    const Box box{0, 0, toNumber(sides[0], text), toNumber(sides[1], text)};
    if (box.side() < 1 || std::max(box.w, box.h) > kLongestSide) text.fail("no picture can be " + text.text());
    return box;
}

}  // namespace kavo::packer
