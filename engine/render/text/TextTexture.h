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
    // No text is laid out with a longer side, in points: six times the tallest text that the sample draws (682, the
    // dragon city's help), over nine times the widest (430), and the longest side of a picture. Where that would take
    // more pixels than the device draws, the text is drawn at fewer pixels a point.
    static constexpr int kMaxSide = 4096;

    TextTexture(Font font, std::vector<std::string> lines, TextAlignment alignment);
    ~TextTexture() override;

    const std::vector<std::string>& lines() const { return m_lines; }

private:
    void load(GlDevice& device, float pixelsPerPoint) override;

    Font m_font;
    std::vector<std::string> m_lines;
    TextAlignment m_alignment;
    // What it takes of the text budget.
    std::size_t m_heldBytes = 0;
    // Whether it was once left undrawn for want of room, which is logged once.
    bool m_waitedForRoom = false;
};

}  // namespace kavo
