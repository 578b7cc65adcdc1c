// A TrueType font at one size. A font file is opened once for each size in use, and stays open.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "render/Image.h"

namespace kavo {

class Font {
public:
    // A name that ends in ".ttf", ".ttc" or ".otf" is a font file among the assets, and one that is not there is
    // missing; any other name, such as "Arial", is the platform's own font. The default font stands in for the
    // platform's, and for a font file that is missing or corrupt. Nothing only when it cannot be opened either.
    static std::optional<Font> find(std::string_view name, float size);
    // Nothing, with a log line, when the file is no font.
    static std::optional<Font> open(const std::string& path, float size);

    // In points, and the same on every display.
    int lineHeight() const { return m_lineHeight; }
    int width(std::string_view line) const;

    // White, with the coverage as alpha; nothing for a line without width.
    std::optional<Image> render(const std::string& line, float pixelsPerPoint) const;

private:
    class Face;

    Font(std::shared_ptr<Face> face, float size);

    std::shared_ptr<Face> m_face;
    float m_size;
    int m_lineHeight = 1;
};

}  // namespace kavo
