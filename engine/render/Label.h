// UTF-8 text in a TrueType font, white until it is given a colour. Its content size is its box or, where the box has
// no width or height, that of the text. Its anchor is its centre.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "render/Sprite.h"
#include "render/TextAlignment.h"

namespace kavo {

class Label : public Sprite {
public:
    // No label draws more characters: 18 times the sample's longest text (901). A text that has more, more lines
    // than the tallest picture of text holds, or a line longer than its widest, is drawn cut at a character's end,
    // and that is logged once.
    static constexpr std::size_t kMaxCharacters = 16384;

    // Never null. A font name that is no usable asset, such as "Arial", stands for the default font.
    static Ref<Label> create(std::string_view text, std::string_view fontName, float fontSize, Size dimensions = {},
                             TextAlignment horizontal = TextAlignment::Center,
                             VerticalAlignment vertical = VerticalAlignment::Top);

    // The content size that such a label would have; a `wrapWidth` of 0 breaks lines at "\n" only.
    static Size measure(std::string_view text, std::string_view fontName, float fontSize, float wrapWidth = 0);

    void setString(std::string_view text);
    const std::string& getString() const { return m_text; }

    void setFontName(std::string_view name);
    const std::string& getFontName() const { return m_fontName; }
    void setFontSize(float size);
    float getFontSize() const { return m_fontSize; }

    // A width wraps the text; a height drops the lines that do not fit, though never the first.
    void setDimensions(Size dimensions);
    Size getDimensions() const { return m_dimensions; }
    // Whether the box is too low for some of the text.
    bool isTruncated() const { return m_truncated; }

    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return m_horizontal; }
    void setVerticalAlignment(VerticalAlignment alignment);
    VerticalAlignment getVerticalAlignment() const { return m_vertical; }

private:
    template <class Field, class Value>
    void change(Field& field, const Value& value);
    void layOut();

    std::string m_text;
    std::string m_fontName;
    float m_fontSize = 12;
    Size m_dimensions;
    TextAlignment m_horizontal = TextAlignment::Center;
    VerticalAlignment m_vertical = VerticalAlignment::Top;
    bool m_truncated = false;
    bool m_cutLogged = false;
};

}  // namespace kavo
