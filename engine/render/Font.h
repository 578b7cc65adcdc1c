// A TrueType font at one size. Fonts are opened once and kept.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "render/Image.h"

struct _TTF_Font;

namespace kavo {

class Font {
public:
    // The font of the asset `name`, or the default font when there is no such asset or it is corrupt. Null, with a log
    // line, only when the default font cannot be opened either.
    static std::shared_ptr<Font> find(std::string_view name, float size);
    // Null, with a log line, when the file is no font.
    static std::shared_ptr<Font> open(const std::string& path, float size);

    // In points.
    int lineHeight() const;
    int width(std::string_view line) const;

    // White, with the coverage as alpha; nothing for a line without width.
    std::optional<Image> render(const std::string& line, float pixelsPerPoint);

private:
    using Face = std::shared_ptr<_TTF_Font>;

    static Face openFace(const std::string& path, float pixelSize);

    std::string m_path;
    float m_size = 0;
    // Text is always measured at one pixel a point, so that it is laid out alike on every display.
    Face m_measuringFace;
    Face m_drawingFace;
    float m_drawingScale = 1;
};

}  // namespace kavo
