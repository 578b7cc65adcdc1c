/*
 * Keeps the text with its style and lays it out afresh when a setter really changes one of them.
 * Laying out breaks the text into lines, cuts what a picture cannot hold, drops the lines that the
 * box has no height for, and hands the sprite a frame around the rest. The two losses are told
 * apart: a cut for the picture is logged, while a drop for the box shows in isTruncated.
 */
#include "render/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Log.h"
#include "base/Utf8.h"
#include "render/text/Font.h"
#include "render/text/LineBreaker.h"
#include "render/text/TextTexture.h"

namespace kavo {
namespace {

// A line counts as inside its box when no more than this share of it, the room for descenders, hangs out.
constexpr float kAllowedOverhang = 0.25f;

// The lines of `text` that its picture can hold, and whether any of the text had to go for them.
std::pair<std::vector<std::string>, bool> drawnLines(std::string_view text, const Font& font, float width) {
    const std::string_view kept = text.substr(0, utf8StartOfCharacters(text, Label::kMaxCharacters));
    const auto maxLines = static_cast<std::size_t>(std::max(1, TextTexture::kMaxSide / font.lineHeight()));
    // One line more than the picture holds is asked for, so that a surplus shows that text was
    // lost. A width of 0 or less accepts every line, so none is wrapped.
    std::vector<std::string> lines = breakLines(
        kept, [&](std::string_view line) { return width <= 0 || font.width(line) <= width; }, maxLines + 1);
    bool cut = kept.size() < text.size() || lines.size() > maxLines;
    lines.resize(std::min(lines.size(), maxLines));

    const auto fitsPicture = [&](std::string_view line) { return font.width(line) <= TextTexture::kMaxSide; };
    for (std::string& line : lines) {
        // Without wrapping, a line can be wider than the picture.
        const std::size_t length = fittingStart(line, fitsPicture);
        cut = cut || length < line.size();
        line.resize(length);
    }
    return {std::move(lines), cut};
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
    // Goes through a whole label, so that the measure follows the same layout as what is drawn.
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
    // Without text or a font the frame has no texture, and the label still takes up its box.
    if (const std::optional<Font> font = m_text.empty() ? std::nullopt : Font::find(m_fontName, m_fontSize)) {
        auto [lines, cut] = drawnLines(m_text, *font, m_dimensions.width);
        // The exchange is reached only for a cut text, so the flag stays unset until the first
        // one.
        if (cut && !std::exchange(m_cutLogged, true)) {
            logLine("a text of ", m_text.size(), " bytes is too long to draw whole, and is cut");
        }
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
