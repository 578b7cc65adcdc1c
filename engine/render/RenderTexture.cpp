/*
 * Records what nodes draw and replays it into a texture on load. Recording goes through the shared
 * renderer's stack of passes, so each `begin` needs its `end`, and nested recordings must close in
 * reverse order. The list is kept after a replay, so the texture can be filled again without
 * visiting the nodes.
 */
#include "render/RenderTexture.h"

#include <algorithm>

#include "base/Log.h"
#include "render/Renderer.h"
#include "render/gl/DrawList.h"
#include "render/gl/GlDevice.h"
#include "render/text/TextBudget.h"
#include "scene/Node.h"

namespace kavo {

RenderTexture::RenderTexture(Size size)
    : Texture({}, size, Resolution::Display), m_drawing(std::make_unique<DrawList>(size)) {}

RenderTexture::~RenderTexture() {
    // Gives back what `load` took; the amount is still zero if the texture never counted as text.
    TextBudget::instance().release(m_heldBytes);
}

Ref<RenderTexture> RenderTexture::create(Size size) {
    const GlDevice* device = Renderer::instance().device();
    const auto isValid = [&](float side) {
        // The limit is in pixels: at 3 pixels a point and a device side of 4096, a side of 1365
        // points passes and 1366 does not.
        return side >= 1 && side <= Image::kMaxSide &&
               (!device || side * device->pixelsPerPoint() <= static_cast<float>(GlDevice::maxTextureSide()));
    };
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
    const Size pixels = toPixels(getContentSize(), pixelsPerPoint);
    // Asked before `reserve`, so a refused text takes no texture memory; it asks again on a later
    // load.
    if (m_countsAsText && !TextBudget::instance().take(m_heldBytes, pixels)) {
        if (!std::exchange(m_waitedForRoom, true)) logLine("no room to draw an outlined text yet");
        invalidate();
        return;
    }
    reserve(device, pixels);
    device.drawIntoTexture(*m_drawing, handle());
    // Text that had no room yet is drawn in once it has.
    if (m_countsAsText && std::ranges::any_of(m_drawing->batches(), [](const DrawList::Batch& batch) {
            return batch.texture && !batch.texture->isResident();
        })) {
        // Repeats the replay on later loads until every texture in the list is resident.
        invalidate();
    }
}

}  // namespace kavo
