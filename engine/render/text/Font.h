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
    // The font of the asset `name`, or the default font when there is no such asset or it is corrupt. Nothing only
    // when the default font cannot be opened either.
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
