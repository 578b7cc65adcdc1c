/*
 * Collects triangles in drawing order and merges neighbours that share texture, material and clip
 * into one batch.
 */
#include "render/gl/DrawList.h"

namespace kavo {

void DrawList::add(std::span<const Vertex> triangles, Texture* texture, const Material& material,
                   const std::optional<Rect>& clip) {
    Batch* batch = m_batches.empty() ? nullptr : &m_batches.back();
    // Only the last batch may grow, which keeps the order: textures A, B, A make three batches.
    if (!batch || batch->texture != texture || batch->material != material || batch->clip != clip) {
        batch = &m_batches.emplace_back(Batch{texture, material, clip});
    }
    batch->vertexCount += static_cast<int>(triangles.size());
    m_vertices.insert(m_vertices.end(), triangles.data(), triangles.data() + triangles.size());
}

void DrawList::clear() {
    m_batches.clear();
    m_vertices.clear();
}

}  // namespace kavo
