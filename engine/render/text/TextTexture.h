// The texture of some lines of white text, no larger than they need.
#pragma once

#include <string>
#include <vector>

#include "render/TextAlignment.h"
#include "render/Texture.h"
#include "render/text/Font.h"

namespace kavo {

class TextTexture : public Texture {
public:
    TextTexture(Font font, std::vector<std::string> lines, TextAlignment alignment);

private:
    void load(GlDevice& device, float pixelsPerPoint) override;

    Font m_font;
    std::vector<std::string> m_lines;
    TextAlignment m_alignment;
};

}  // namespace kavo
