// A layer filled with its colour. It starts as large as the screen, black and fully transparent.
#pragma once

#include "render/BlendFunc.h"
#include "scene/Layer.h"

namespace kavo {

class ColorLayer : public Layer {
public:
    ColorLayer();

    static Ref<ColorLayer> create(Rgba color = {}, Size size = kDesignSize);
    bool initWithColor(Rgba color, Size size = kDesignSize);

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }

    // The colour is the layer's background: it lies under every child, also those of negative z-order.
    void visit(Renderer& renderer) override;

private:
    BlendFunc m_blend;
};

}  // namespace kavo
