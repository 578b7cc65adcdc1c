/*
 * Draws an inner label several times into a texture, first in the shadow colour and last in the
 * text colour, and shows the result as one sprite. The inner label holds the text, font size,
 * alignment and dimensions, and is used for measuring and drawing. Setters end in createtexture,
 * which throws the old child away and builds a new one. The constructor and destructor keep the
 * global reload list in step with the living labels.
 */
#include "ui/widgets/CCStrokeLabel.h"

#include <cmath>

#include "render/RenderTexture.h"
#include "render/Renderer.h"
#include "ui/text/TextStyle.h"

namespace kavo {
namespace {

// Gives 24 copies around the text.
constexpr int kOutlineStepDegrees = 15;
constexpr Point kShadowOffset{2.5f, -2.5f};

}  // namespace

std::vector<CCStrokeLabel*> g_needReLoadLabelList;

Ref<CCStrokeLabel> CCStrokeLabel::create(int strokeType, std::string_view text, int strokeSize, std::string_view,
                                         float fontSize, Color textColor) {
    Ref<CCStrokeLabel> label = makeRef<CCStrokeLabel>();
    label->InitWithPara(strokeType, text, strokeSize, fontSize, textColor);
    return label;
}

CCStrokeLabel::CCStrokeLabel() : m_label(Label::create({}, kGameFont, TextStyle().size)) {
    setAnchorPoint(kAnchorCenter);
    g_needReLoadLabelList.push_back(this);
}

CCStrokeLabel::~CCStrokeLabel() {
    // The list holds plain pointers, so an entry left behind would point to a destroyed label.
    std::erase(g_needReLoadLabelList, this);
}

void CCStrokeLabel::InitWithPara(int strokeType, std::string_view text, int strokeSize, float fontSize,
                                 Color textColor) {
    m_strokeType = strokeType;
    m_strokeSize = strokeSize;
    m_textColor = textColor;
    m_label->setFontSize(fontSize);
    m_label->setString(text);
    createtexture();
}

void CCStrokeLabel::setString(std::string_view text) {
    // Countdowns set their text in every frame.
    if (text == getString()) return;
    m_label->setString(text);
    createtexture();
}

void CCStrokeLabel::setFontSize(float size) {
    m_label->setFontSize(size);
    createtexture();
}

void CCStrokeLabel::setHorizontalAlignment(TextAlignment alignment) {
    m_label->setHorizontalAlignment(alignment);
    createtexture();
}

void CCStrokeLabel::setVerticalAlignment(VerticalAlignment alignment) {
    m_label->setVerticalAlignment(alignment);
    createtexture();
}

void CCStrokeLabel::setDimensions(Size dimensions) {
    m_label->setDimensions(dimensions);
    createtexture();
}

void CCStrokeLabel::recreate() {
    scheduleOnce("recreate", 0.01f, [this] { createtexture(); });
}

void CCStrokeLabel::createtexture() {
    // The child may be the inner label itself; it survives the removal because m_label holds a
    // reference.
    removeAllChildren();
    m_label->setColor(m_textColor);
    const Size textSize = m_label->getContentSize();
    // Leaves one stroke size free on each side: with size 4, a text of 100 by 30 gets a texture of
    // 108 by 38, and the outline fits.
    const float margin = 2 * static_cast<float>(m_strokeSize);
    const Ref<RenderTexture> texture =
        m_strokeSize > 0 ? RenderTexture::create({textSize.width + margin, textSize.height + margin}) : nullptr;
    if (!texture) {
        m_label->setPosition(textSize.center() + Point(0, 2));
        addChild(m_label);
        return;
    }

    texture->countAsText();
    drawInto(*texture);
    Sprite* textureSprite = addChild(Sprite::createWithTexture(texture));
    // The drawn image is upside down when shown by a sprite, so it is flipped back.
    textureSprite->setFlipY(true);
    textureSprite->setAnchorPoint(kAnchorCorner);
    setContentSize(textureSprite->getContentSize());
}

void CCStrokeLabel::drawInto(RenderTexture& texture) {
    const Point center = texture.getContentSize().center();
    texture.begin();
    // The copies in the shadow colour must come before the one in the text colour, which then
    // covers their middle.
    m_label->setColor(m_shadowColor);
    if (m_strokeType == kOutline) {
        for (int degrees = 0; degrees < 360; degrees += kOutlineStepDegrees) {
            const float angle = toRadians(static_cast<float>(degrees));
            // The copies lie on a circle with the stroke size as radius; at 90 degrees and size 4
            // the offset is (4, 0).
            drawLabelAt(center + Point(std::sin(angle), std::cos(angle)) * static_cast<float>(m_strokeSize));
        }
    } else {
        // A shadow has a fixed offset; here the stroke size affects only the texture's margin.
        drawLabelAt(center + kShadowOffset);
    }
    m_label->setColor(m_textColor);
    drawLabelAt(center);
    texture.end();
}

void CCStrokeLabel::drawLabelAt(Point position) {
    m_label->setPosition(position);
    m_label->visit(Renderer::instance());
}

}  // namespace kavo
