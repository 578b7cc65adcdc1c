#include "render/text/TextTexture.h"

#include <algorithm>
#include <cmath>

#include "render/gl/GlDevice.h"

namespace kavo {
namespace {

Size measure(const Font& font, const std::vector<std::string>& lines) {
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, font.width(line));
    return {width, lines.size() * font.lineHeight()};
}

}  // namespace

TextTexture::TextTexture(Font font, std::vector<std::string> lines, TextAlignment alignment)
    : Texture({}, measure(font, lines), Resolution::Display),
      m_font(std::move(font)),
      m_lines(std::move(lines)),
      m_alignment(alignment) {}

void TextTexture::load(GlDevice& device, float pixelsPerPoint) {
    const Size size = toPixels(getContentSize(), pixelsPerPoint);

    // At another scale a line can come out a little wider than it was measured; it is then squeezed, not cut.
    int width = static_cast<int>(size.width);
    std::vector<std::optional<Image>> images;
    for (const std::string& line : m_lines) {
        const std::optional<Image>& image = images.emplace_back(m_font.render(line, pixelsPerPoint));
        if (image) width = std::max(width, image->width());
    }

    Image canvas(width, static_cast<int>(size.height));
    const float lineHeight = size.height / static_cast<float>(images.size());
    for (std::size_t row = 0; row < images.size(); ++row) {
        if (!images[row]) continue;
        const float left = leadingShare(m_alignment) * static_cast<float>(width - images[row]->width());
        canvas.paste(*images[row], static_cast<int>(left), static_cast<int>(std::round(row * lineHeight)));
    }
    canvas.premultiplyAlpha();
    store(device, canvas);
}

}  // namespace kavo
