#include "render/Label.h"

#include <algorithm>
#include <cmath>

#include "render/text/Font.h"
#include "render/text/LineBreaker.h"
#include "render/text/TextTexture.h"

namespace kavo {
namespace {

// A line counts as inside its box when no more than this share of it, the room for descenders, hangs out.
constexpr float kAllowedOverhang = 0.25f;

std::vector<std::string> wrap(std::string_view text, const Font& font, float width) {
    return breakLines(text, [&](std::string_view line) { return width <= 0 || font.width(line) <= width; });
}

// True when lines had to go.
bool dropLinesBeyond(float height, const Font& font, std::vector<std::string>& lines) {
    const float room = std::max(1.f, std::floor(height / font.lineHeight() + kAllowedOverhang));
    if (height <= 0 || lines.size() <= room) return false;
    lines.resize(static_cast<std::size_t>(room));
    return true;
}

Size boxAround(Size text, Size dimensions) {
    return {dimensions.width > 0 ? dimensions.width : text.width,
            dimensions.height > 0 ? dimensions.height : text.height};
}

}  // namespace

Ref<Label> Label::create(std::string_view text, std::string_view fontName, float fontSize, Size dimensions,
                         TextAlignment horizontal, VerticalAlignment vertical) {
    Ref<Label> label = makeRef<Label>();
    label->m_text = text;
    label->m_fontName = fontName;
    label->m_fontSize = fontSize;
    label->m_dimensions = dimensions;
    label->m_horizontal = horizontal;
    label->m_vertical = vertical;
    label->layOut();
    return label;
}

Size Label::measure(std::string_view text, std::string_view fontName, float fontSize, float wrapWidth) {
    return create(text, fontName, fontSize, {wrapWidth, 0})->getContentSize();
}

template <class Field, class Value>
void Label::change(Field& field, const Value& value) {
    if (field == value) return;
    field = value;
    layOut();
}

void Label::setString(std::string_view text) {
    change(m_text, text);
}

void Label::setFontName(std::string_view name) {
    change(m_fontName, name);
}

void Label::setFontSize(float size) {
    change(m_fontSize, size);
}

void Label::setDimensions(Size dimensions) {
    change(m_dimensions, dimensions);
}

void Label::setHorizontalAlignment(TextAlignment alignment) {
    change(m_horizontal, alignment);
}

void Label::setVerticalAlignment(VerticalAlignment alignment) {
    change(m_vertical, alignment);
}

// The text is shown as a trimmed frame: the texture holds only the lines, and the offset aligns them in the box.
void Label::layOut() {
    SpriteFrame frame;
    m_truncated = false;
    if (const std::optional<Font> font = m_text.empty() ? std::nullopt : Font::find(m_fontName, m_fontSize)) {
        std::vector<std::string> lines = wrap(m_text, *font, m_dimensions.width);
        m_truncated = dropLinesBeyond(m_dimensions.height, *font, lines);
        frame.texture = makeRef<TextTexture>(*font, std::move(lines), m_horizontal);
        frame.rect = {Point(), frame.texture->getContentSize()};
    }
    frame.originalSize = boxAround(frame.rect.size(), m_dimensions);
    frame.offset = {(leadingShare(m_horizontal) - 0.5f) * (frame.originalSize.width - frame.rect.width),
                    (0.5f - leadingShare(m_vertical)) * (frame.originalSize.height - frame.rect.height)};
    setSpriteFrame(frame);
}

}  // namespace kavo
