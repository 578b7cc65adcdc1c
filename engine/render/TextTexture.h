// The texture of some lines of white text, no larger than they need.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "render/TextAlignment.h"
#include "render/Texture.h"

namespace kavo {

class Font;

class TextTexture : public Texture {
public:
    TextTexture(std::shared_ptr<Font> font, std::vector<std::string> lines, TextAlignment alignment);

private:
    void load(GlDevice& device, float pixelsPerPoint) override;

    std::shared_ptr<Font> m_font;
    std::vector<std::string> m_lines;
    TextAlignment m_alignment;
};

}  // namespace kavo
