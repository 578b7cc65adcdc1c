// Where text sits in its box.
#pragma once

namespace kavo {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

// How much of the spare room lies to the left of the text.
constexpr float leadingShare(TextAlignment alignment) {
    return alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Center ? 0.5f : 1;
}

// How much of the spare room lies above the text.
constexpr float leadingShare(VerticalAlignment alignment) {
    return alignment == VerticalAlignment::Top ? 0 : alignment == VerticalAlignment::Center ? 0.5f : 1;
}

}  // namespace kavo
