// A texture that nodes are drawn into: `begin()`, `node->visit(Renderer::instance())`, `end()`.
//
// The drawing is only recorded, and carried out when the texture is next shown, at the display's resolution. It can
// thus be done at any time, costs little when it is replaced before it is seen, and outlasts a lost context.
// The rows run from the bottom up, so a sprite shows the texture upright only with `setFlipY(true)`.
#pragma once

#include <memory>

#include "render/Texture.h"

namespace kavo {

class DrawList;
class Node;

class RenderTexture : public Texture {
public:
    explicit RenderTexture(Size size);
    ~RenderTexture() override;

    // Null when the size is empty or too large for a texture of the display.
    static Ref<RenderTexture> create(Size size);

    // Its pixels then count in the text budget: until they fit, it is not drawn.
    void countAsText() { m_countsAsText = true; }

    // Each drawing starts from a transparent texture and replaces the one before.
    void begin();
    void end();
    // The three steps for one node.
    void capture(Node& node);

private:
    void load(GlDevice& device, float pixelsPerPoint) override;

    std::unique_ptr<DrawList> m_drawing;
    bool m_countsAsText = false;
    std::size_t m_heldBytes = 0;
    // Whether it was once left undrawn for want of room, which is logged once.
    bool m_waitedForRoom = false;
};

}  // namespace kavo
