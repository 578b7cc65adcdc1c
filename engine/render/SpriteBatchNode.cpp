/*
 * Has the renderer use this node's material while the node and what lies below it are visited.
 */
#include "render/SpriteBatchNode.h"

#include "render/Renderer.h"
#include "render/TextureCache.h"

namespace kavo {

Ref<SpriteBatchNode> SpriteBatchNode::create(std::string_view file) {
    Ref<SpriteBatchNode> node = makeRef<SpriteBatchNode>();
    return node->initWithFile(file) ? node : nullptr;
}

bool SpriteBatchNode::initWithFile(std::string_view file) {
    m_texture = TextureCache::instance().addImage(file);
    return static_cast<bool>(m_texture);
}

void SpriteBatchNode::visit(Renderer& renderer) {
    // The override that held before, or none, is put back afterwards, so that batch nodes can be
    // nested.
    const std::optional<Material> outer = renderer.overrideMaterial(m_material);
    Node::visit(renderer);
    renderer.overrideMaterial(outer);
}

}  // namespace kavo
