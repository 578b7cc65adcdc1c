/*
 * Pushes the clip before the base class draws and pops it afterwards, so later nodes are
 * unaffected.
 */
#include "world/dispatch/CCSpriteEx.h"

#include "render/Renderer.h"

namespace kavo {

void CCSpriteEx::visit(Renderer& renderer) {
    renderer.pushClip(m_clip);
    Sprite::visit(renderer);
    renderer.popClip();
}

}  // namespace kavo
