// A label with an outline or a drop shadow. Every change draws it anew into a texture, which one sprite then shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "render/Label.h"

namespace kavo {

class RenderTexture;

class CCStrokeLabel : public Node {
public:
    // Any stroke type but `kOutline` is a shadow.
    static constexpr int kOutline = 0;
    static constexpr int kShadow = 1;

    // Never null. Whichever font is named, here or later, the game's own is used.
    static Ref<CCStrokeLabel> create(int strokeType, std::string_view text, int strokeSize, std::string_view fontName,
                                     float fontSize, Color textColor = kWhite);
    CCStrokeLabel();
    ~CCStrokeLabel() override;

    const std::string& getString() const { return m_label->getString(); }
    void setString(std::string_view text);
    void setFontSize(float size);
    void setFontName(std::string_view) { createtexture(); }
    // With a size of 0 the plain label is shown.
    void setStrokeSize(int size) { change(m_strokeSize, size); }
    void setStrokeType(int type) { change(m_strokeType, type); }
    Color getTextColor() const { return m_textColor; }
    void setcolor(Color color) { change(m_textColor, color); }  // NOLINT(bugprone-virtual-near-miss): not the tint
    void setShadowcolor(Color color) { change(m_shadowColor, color); }

    TextAlignment getHorizontalAlignment() const { return m_label->getHorizontalAlignment(); }
    void setHorizontalAlignment(TextAlignment alignment);
    VerticalAlignment getVerticalAlignment() const { return m_label->getVerticalAlignment(); }
    void setVerticalAlignment(VerticalAlignment alignment);
    Size getDimensions() const { return m_label->getDimensions(); }
    void setDimensions(Size dimensions);

    void createtexture();
    // Draws again shortly, once the graphics context is back.
    void recreate();

private:
    template <class Value>
    void change(Value& field, Value value) {
        if (std::exchange(field, value) != value) createtexture();
    }

    void InitWithPara(int strokeType, std::string_view text, int strokeSize, float fontSize, Color textColor);
    void drawInto(RenderTexture& texture);
    void drawLabelAt(Point position);

    Ref<Label> m_label;
    int m_strokeSize = 4;
    int m_strokeType = kOutline;
    Color m_textColor = kWhite;
    Color m_shadowColor = kBlack;
};

// Every stroked label alive, for the reload after a lost graphics context.
extern std::vector<CCStrokeLabel*> g_needReLoadLabelList;

}  // namespace kavo
