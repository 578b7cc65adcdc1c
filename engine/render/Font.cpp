/*
 * Opens fonts through SDL_ttf and keeps them in two tables, one from asset name to path and one
 * from path and size to font. Each font measures with a face at its own size and draws with one
 * scaled to the display, which is reopened when the scale changes. Those who ask for the same path
 * and size share one font.
 */
#include "render/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "base/Log.h"
#include "files/Assets.h"

namespace kavo {
namespace {

constexpr float kLargestPixelSize = 512;

std::shared_ptr<Font> openOnce(const std::string& path, float size) {
    static std::map<std::pair<std::string, float>, std::shared_ptr<Font>> fonts;
    const auto [entry, isNew] = fonts.try_emplace({path, size});
    // A failure is kept as null, so a broken font is tried and logged once for each size.
    if (isNew) entry->second = Font::open(path, size);
    return entry->second;
}

const std::string& assetPath(std::string_view name) {
    static std::map<std::string, std::string, std::less<>> paths;
    auto entry = paths.find(name);
    if (entry == paths.end()) entry = paths.emplace(name, assets::find(name)).first;
    return entry->second;
}

}  // namespace

std::shared_ptr<Font> Font::find(std::string_view name, float size) {
    // fmax also turns NaN into 1, which keeps the table's keys ordered.
    size = std::fmax(size, 1.f);
    const std::string& path = assetPath(name);
    const std::shared_ptr<Font> font = path.empty() ? nullptr : openOnce(path, size);
    return font ? font : openOnce(KAVO_DEFAULT_FONT, size);
}

std::shared_ptr<Font> Font::open(const std::string& path, float size) {
    const Face face = openFace(path, size);
    if (!face) {
        logLine("cannot open the font \"", path, "\": ", TTF_GetError());
        return nullptr;
    }
    auto font = std::make_shared<Font>();
    font->m_path = path;
    font->m_size = size;
    font->m_measuringFace = font->m_drawingFace = face;
    return font;
}

Font::Face Font::openFace(const std::string& path, float pixelSize) {
    // SDL takes whole sizes only; an eighth of the usual 72 dots an inch makes them eighths of a pixel.
    constexpr int kSteps = 8;
    constexpr int kDpi = 72 / kSteps;
    // A size of 12.3 becomes 98 steps, which at 9 dots an inch is 12.25 pixels.
    const auto steps = static_cast<int>(std::clamp(pixelSize, 1.f, kLargestPixelSize) * kSteps);

    // The library counts its users, and each face is one.
    if (TTF_Init() != 0) return nullptr;
    TTF_Font* face = TTF_OpenFontDPI(path.c_str(), steps, kDpi, kDpi);
    if (!face) {
        TTF_Quit();
        return nullptr;
    }
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    return Face(face, [](TTF_Font* closing) {
        TTF_CloseFont(closing);
        TTF_Quit();
    });
}

int Font::lineHeight() const {
    // At least 1, so that a caller can divide by it.
    return std::max(1, TTF_FontHeight(m_measuringFace.get()));
}

int Font::width(std::string_view line) const {
    int width = 0;
    // A view need not end in a NUL, which SDL_ttf needs, hence the copy.
    if (!line.empty()) TTF_SizeUTF8(m_measuringFace.get(), std::string(line).c_str(), &width, nullptr);
    return width;
}

std::optional<Image> Font::render(const std::string& line, float pixelsPerPoint) {
    // The scale is stored even when opening fails, so render gives nothing until another scale is
    // asked for.
    if (pixelsPerPoint != m_drawingScale) {
        m_drawingFace = openFace(m_path, m_size * pixelsPerPoint);
        m_drawingScale = pixelsPerPoint;
    }
    if (!m_drawingFace || line.empty()) return std::nullopt;
    return Image::adopt(TTF_RenderUTF8_Blended(m_drawingFace.get(), line.c_str(), {255, 255, 255, 255}));
}

}  // namespace kavo
