#include "render/text/TextTexture.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "render/gl/GlDevice.h"
#include "render/text/TextBudget.h"

namespace kavo {
namespace {

Size measure(const Font& font, const std::vector<std::string>& lines) {
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, font.width(line));
    return {width, lines.size() * font.lineHeight()};
}

// The longest side that the texture may have in pixels.
float maxPixels() {
    const int drawable = GlDevice::maxTextureSide();
    return static_cast<float>(drawable > 0 ? std::min(TextTexture::kMaxSide, drawable) : TextTexture::kMaxSide);
}

}  // namespace

TextTexture::TextTexture(Font font, std::vector<std::string> lines, TextAlignment alignment)
    : Texture({}, measure(font, lines), Resolution::Display),
      m_font(std::move(font)),
      m_lines(std::move(lines)),
      m_alignment(alignment) {}

TextTexture::~TextTexture() {
    TextBudget::instance().release(m_heldBytes);
}

void TextTexture::load(GlDevice& device, float pixelsPerPoint) {
    const Size points = getContentSize();
    const float scale = std::min(pixelsPerPoint, maxPixels() / std::max({points.width, points.height, 1.f}));
    const Size size = toPixels(points, scale);
    if (!TextBudget::instance().take(m_heldBytes, size)) {
        if (!std::exchange(m_waitedForRoom, true)) logLine("no room to draw a text of ", m_lines.size(), " lines yet");
        // Tried again at the next draw, when other text may have gone.
        invalidate();
        return;
    }

    // At another scale a line can come out a little wider than it was measured; it is then squeezed, not cut.
    int width = static_cast<int>(size.width);
    std::vector<std::optional<Image>> images;
    for (const std::string& line : m_lines) {
        const std::optional<Image>& image = images.emplace_back(m_font.render(line, scale));
        if (image) width = std::max(width, image->width());
    }
    width = std::min(width, static_cast<int>(maxPixels()));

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
