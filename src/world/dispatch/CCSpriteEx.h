// A sprite that shows itself and its children only inside a rectangle of the screen, wherever it moves.
#pragma once

#include "render/Sprite.h"

namespace kavo {

class CCSpriteEx : public Sprite {
public:
    static Ref<CCSpriteEx> create() { return makeRef<CCSpriteEx>(); }

    Rect getClipRect() const { return m_clip; }
    void setClipRect(Rect screenRect) { m_clip = screenRect; }

    void visit(Renderer& renderer) override;

private:
    Rect m_clip;
};

}  // namespace kavo
