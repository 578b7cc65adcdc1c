/*
 * Turns a property list's text into sprite frames and accepts three ways of naming a frame's
 * values. parseFrameList walks the "frames" dictionary, and readFrame picks the reader by the keys
 * an entry holds. The helpers pass an absent element along as null, then as empty text and at last
 * as zeros, so only a missing rectangle or width makes a frame unreadable. One such frame refuses
 * the whole list.
 */
#include "render/formats/FrameList.h"

#include <tinyxml2.h>

#include <array>
#include <charconv>
#include <cmath>

namespace kavo {
namespace {

using tinyxml2::XMLElement;

std::string_view textOf(const XMLElement* element) {
    return element && element->GetText() ? element->GetText() : "";
}

// In a <dict>, each <key> is followed by its value.
const XMLElement* valueOf(const XMLElement* dict, std::string_view key) {
    // Null in gives null out, so calls can be nested without a check at each level; a key with
    // nothing after it gives null too.
    if (!dict) return nullptr;
    for (const XMLElement* entry = dict->FirstChildElement("key"); entry; entry = entry->NextSiblingElement("key")) {
        if (textOf(entry) == key) return entry->NextSiblingElement();
    }
    return nullptr;
}

// The numbers of a value such as "12" or "{{1,2},{3,4}}"; those it lacks are 0.
std::array<float, 4> numbersOf(const XMLElement* dict, std::string_view key) {
    std::array<float, 4> numbers{};
    std::string_view text = textOf(valueOf(dict, key));
    for (float& number : numbers) {
        // For "{{1,2},{3,4}}" the skips are "{{", ",", "},{" and ",". At the end of the text
        // find_first_not_of gives npos, min turns that into the length, and from_chars then leaves
        // the number at 0.
        text.remove_prefix(std::min(text.find_first_not_of("{}, "), text.size()));
        text.remove_prefix(std::from_chars(text.begin(), text.end(), number).ptr - text.begin());
        // from_chars also accepts "inf" and "nan".
        if (!std::isfinite(number)) number = 0;
    }
    return numbers;
}

// The oldest lists give each number a key of its own.
SpriteFrame readNumberedFrame(const XMLElement* dict) {
    const auto number = [dict](std::string_view key) { return numbersOf(dict, key)[0]; };
    return {.rect = {number("x"), number("y"), number("width"), number("height")},
            .originalSize = {std::abs(number("originalWidth")), std::abs(number("originalHeight"))},
            .offset = {number("offsetX"), number("offsetY")}};
}

struct FrameKeys {
    std::string_view rect;
    std::string_view rotated;
    std::string_view originalSize;
    std::string_view offset;
};

constexpr FrameKeys kKeySets[] = {
    {"frame", "rotated", "sourceSize", "offset"},
    {"textureRect", "textureRotated", "spriteSourceSize", "spriteOffset"},
};

SpriteFrame readKeyedFrame(const XMLElement* dict, const FrameKeys& keys) {
    const auto rect = numbersOf(dict, keys.rect);
    const auto size = numbersOf(dict, keys.originalSize);
    const auto offset = numbersOf(dict, keys.offset);
    const XMLElement* rotated = valueOf(dict, keys.rotated);
    // A property list writes a boolean as an element named true or false, with no text to read.
    return {.rect = {rect[0], rect[1], rect[2], rect[3]},
            .rotated = rotated && std::string_view(rotated->Name()) == "true",
            .originalSize = {size[0], size[1]},
            .offset = {offset[0], offset[1]}};
}

std::optional<SpriteFrame> readFrame(const XMLElement* dict) {
    for (const FrameKeys& keys : kKeySets) {
        // The rectangle's key alone settles the key set; the others may be lacking and then read
        // as zero or not rotated.
        if (valueOf(dict, keys.rect)) return readKeyedFrame(dict, keys);
    }
    if (valueOf(dict, "width")) return readNumberedFrame(dict);
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<SpriteFrame>> parseFrameList(std::string_view xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    const XMLElement* plist = document.FirstChildElement("plist");
    const XMLElement* list = valueOf(plist ? plist->FirstChildElement("dict") : nullptr, "frames");
    if (!list) return std::nullopt;

    std::vector<SpriteFrame> frames;
    for (const XMLElement* key = list->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        std::optional<SpriteFrame> frame = readFrame(key->NextSiblingElement());
        if (!frame) return std::nullopt;
        frame->name = textOf(key);
        // A list that gives no original size yields 0 x 0, and the rectangle's size stands in.
        if (frame->originalSize == Size()) frame->originalSize = frame->rect.size();
        frames.push_back(std::move(*frame));
    }
    return frames;
}

}  // namespace kavo
