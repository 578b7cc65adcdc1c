#include "render/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "base/Log.h"
#include "files/Assets.h"

namespace kavo {
namespace {

constexpr float kLargestPixelSize = 512;
// SDL takes whole sizes only; an eighth of the usual 72 dots an inch makes them eighths of a pixel.
constexpr int kStepsPerPixel = 8;
constexpr int kDpi = 72 / kStepsPerPixel;

// A name such as "Arial" is the platform's own font, and there is always one of those; a font file is an asset.
bool namesAFile(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return false;
    std::string suffix(name.substr(dot + 1));
    std::ranges::transform(suffix, suffix.begin(), [](unsigned char c) { return std::tolower(c); });
    return suffix == "ttf" || suffix == "ttc" || suffix == "otf";
}

// Looked up once, as every label asks again whenever its text changes. A font file that is not there is missing, and
// is reported again whenever the record of what is missing starts afresh. One that is no font is damaged, and the next
// copy serves.
const std::string& assetPath(std::string_view name) {
    static std::map<std::string, std::string, std::less<>> paths;
    auto entry = paths.find(name);
    if (entry == paths.end()) {
        const auto opens = [](const std::string& path) { return Font::open(path, 1).has_value(); };
        entry = paths.emplace(name, assets::requireIntact(name, opens)).first;
    } else if (entry->second.empty()) {
        assets::noteMissing(name);
    }
    return entry->second;
}

}  // namespace

// An open font file, at each size that was asked of it. A size once opened stays open: changing the size of an open
// font throws away its glyphs, and the labels of one screen take turns with their sizes, so that measuring them loaded
// every glyph anew from the file.
class Font::Face {
public:
    explicit Face(std::string path) : m_path(std::move(path)) {
        // The library counts its users, and each face is one.
        TTF_Init();
        if (!open(kStepsPerPixel)) logLine("cannot open the font \"", m_path, "\": ", TTF_GetError());
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        for (const auto& [steps, font] : m_sizes) TTF_CloseFont(font);
        TTF_Quit();
    }

    bool isOpen() const { return !m_sizes.empty(); }

    TTF_Font* sized(float pixels) {
        const auto steps = static_cast<int>(std::fmin(std::fmax(pixels, 1.f), kLargestPixelSize) * kStepsPerPixel);
        const auto size = m_sizes.find(steps);
        if (size != m_sizes.end()) return size->second;
        if (TTF_Font* font = open(steps)) return font;
        // Any size draws better than none.
        return m_sizes.begin()->second;
    }

private:
    TTF_Font* open(int steps) {
        TTF_Font* font = TTF_OpenFontDPI(m_path.c_str(), steps, kDpi, kDpi);
        if (!font) return nullptr;
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        m_sizes.emplace(steps, font);
        return font;
    }

    std::string m_path;
    std::map<int, TTF_Font*> m_sizes;
};

Font::Font(std::shared_ptr<Face> face, float size) : m_face(std::move(face)), m_size(size) {
    // The font's own height is rounded and can fall a pixel short of its descenders.
    TTF_SizeUTF8(m_face->sized(size), "g", nullptr, &m_lineHeight);
    m_lineHeight = std::max(m_lineHeight, 1);
}

std::optional<Font> Font::find(std::string_view name, float size) {
    if (namesAFile(name)) {
        const std::string& path = assetPath(name);
        if (std::optional<Font> font = path.empty() ? std::nullopt : open(path, size)) return font;
    }
    return open(KAVO_DEFAULT_FONT, size);
}

std::optional<Font> Font::open(const std::string& path, float size) {
    static std::map<std::string, std::shared_ptr<Face>> faces;
    std::shared_ptr<Face>& face = faces[path];
    if (!face) face = std::make_shared<Face>(path);
    if (!face->isOpen()) return std::nullopt;
    return Font(face, size);
}

int Font::width(std::string_view line) const {
    int width = 0;
    if (!line.empty()) TTF_SizeUTF8(m_face->sized(m_size), std::string(line).c_str(), &width, nullptr);
    return width;
}

std::optional<Image> Font::render(const std::string& line, float pixelsPerPoint) const {
    if (line.empty()) return std::nullopt;
    constexpr SDL_Color kInk{255, 255, 255, 255};
    return Image::adopt(TTF_RenderUTF8_Blended(m_face->sized(m_size * pixelsPerPoint), line.c_str(), kInk));
}

}  // namespace kavo
