#include "render/RenderTexture.h"

#include "render/Renderer.h"
#include "render/gl/DrawList.h"
#include "render/gl/GlDevice.h"
#include "scene/Node.h"

namespace kavo {

RenderTexture::RenderTexture(Size size)
    : Texture({}, size, Resolution::Display), m_drawing(std::make_unique<DrawList>(size)) {}

RenderTexture::~RenderTexture() = default;

Ref<RenderTexture> RenderTexture::create(Size size) {
    const auto isValid = [](float side) { return side >= 1 && side <= Image::kMaxSide; };
    return isValid(size.width) && isValid(size.height) ? makeRef<RenderTexture>(size) : nullptr;
}

void RenderTexture::begin() {
    Renderer::instance().beginPass(getContentSize());
}

void RenderTexture::end() {
    *m_drawing = Renderer::instance().endPass();
    invalidate();
}

void RenderTexture::capture(Node& node) {
    begin();
    node.visit(Renderer::instance());
    end();
}

void RenderTexture::load(GlDevice& device, float pixelsPerPoint) {
    reserve(device, toPixels(getContentSize(), pixelsPerPoint));
    device.drawIntoTexture(*m_drawing, handle());
}

}  // namespace kavo
