/*
 * Draws the layer's rectangle in its colour and opacity, then leaves the rest to the base layer.
 */
#include "render/ColorLayer.h"

#include "render/Renderer.h"

namespace kavo {

ColorLayer::ColorLayer() {
    initWithColor({});
}

Ref<ColorLayer> ColorLayer::create(Rgba color, Size size) {
    Ref<ColorLayer> layer = makeRef<ColorLayer>();
    layer->initWithColor(color, size);
    return layer;
}

bool ColorLayer::initWithColor(Rgba color, Size size) {
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(size);
    return true;
}

void ColorLayer::visit(Renderer& renderer) {
    if (!isVisible()) return;
    // The transform serves the fill alone and is popped before Layer::visit, so that it does not
    // carry into the base class's drawing.
    renderer.pushTransform(nodeToParentTransform());
    renderer.drawRect({Point(), getContentSize()}, {.color = withAlpha(getColor(), getOpacity()), .blend = m_blend});
    renderer.popTransform();
    Layer::visit(renderer);
}

}  // namespace kavo
