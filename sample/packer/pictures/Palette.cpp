/*
 * Turns a colour word into a tone of highlight, base and shade. A game meaning is first swapped
 * for a colour name, the name is then looked up in the table, and whatever is not found there is
 * tried as "#rrggbb". A finished tone can also be darkened until white text reads on it.
 */
#include "packer/pictures/Palette.h"

#include <algorithm>
#include <charconv>

namespace kavo::packer {
namespace {

struct NamedTone {
    std::string_view name;
    std::uint32_t light, base, dark;
};

constexpr NamedTone kTones[] = {
    {"navy", 0x5068b8, 0x27336b, 0x11142e},      {"plum", 0x9058b4, 0x4d2868, 0x1f1030},
    {"gold", 0xfff3b0, 0xf0b232, 0x80460a},      {"silver", 0xffffff, 0xb4c0d6, 0x4c5670},
    {"bronze", 0xf7c99c, 0xbb743c, 0x562c12},    {"red", 0xff9680, 0xd43a35, 0x650e18},
    {"orange", 0xffcb7d, 0xf07f1e, 0x80320a},    {"green", 0xb0f080, 0x43a83a, 0x134a1e},
    {"teal", 0x92f2de, 0x1fa6a0, 0x09444c},      {"blue", 0x94d4ff, 0x2f7be0, 0x122c74},
    {"purple", 0xdeacff, 0x9147dc, 0x391472},    {"pink", 0xffbede, 0xe2559b, 0x70184a},
    {"gray", 0xc6c9d4, 0x737888, 0x2c2f3b},      {"wood", 0xc08c58, 0x744726, 0x31180b},
    {"parchment", 0xfff6dc, 0xecd5a0, 0x9c7440}, {"white", 0xffffff, 0xf2f2f8, 0x3a3c58},
    {"black", 0x4a4c60, 0x14131f, 0x040308},     {"yellow", 0xfffbc0, 0xffdf3c, 0x8a6408},
};

// What the game's ranks and jobs look like.
constexpr std::pair<std::string_view, std::string_view> kMeanings[] = {
    {"rank-d", "gray"}, {"rank-c", "green"}, {"rank-b", "blue"},  {"rank-a", "purple"}, {"rank-s", "orange"},
    {"sword", "red"},   {"arrow", "green"},  {"staff", "purple"}, {"shield", "blue"},   {"heart", "pink"},
};

constexpr double kBrightestGround = 0.24;

std::optional<Tone> parseHex(std::string_view name) {
    std::uint32_t rgb = 0;
    if (name.size() != 7 || name.front() != '#') return std::nullopt;
    // A stray character stops from_chars early, so its end pointer tells whether all six digits
    // were hexadecimal.
    if (std::from_chars(name.begin() + 1, name.end(), rgb, 16).ptr != name.end()) return std::nullopt;
    const Hue base = Hue::hex(rgb);
    return Tone{base.lighter(0.5), base, base.darker(0.6)};
}

}  // namespace

Tone Tone::deep() const {
    // The share is how far the base exceeds the limit: gold has a brightness of about 0.72, so 1 -
    // 0.24 / 0.72 gives about 0.66. At 0.24 or below it is 0 and the tone stays as it is. The
    // floor of 0.01 keeps pure black from dividing by zero.
    const double share = std::max(0.0, 1 - kBrightestGround / std::max(base.brightness(), 0.01));
    return {light.mix(base, share).darker(share * 0.5), base.mix(dark, share).darker(share * 0.55), dark.darker(share)};
}

std::optional<Tone> findTone(std::string_view name) {
    for (const auto& [meaning, colour] : kMeanings) {
        if (meaning == name) name = colour;
    }
    for (const NamedTone& entry : kTones) {
        if (entry.name == name) return Tone{Hue::hex(entry.light), Hue::hex(entry.base), Hue::hex(entry.dark)};
    }
    return parseHex(name);
}

Tone tone(std::string_view name) {
    // An unknown name throws std::bad_optional_access here, so names from a recipe belong in
    // findTone.
    return findTone(name).value();
}

}  // namespace kavo::packer
