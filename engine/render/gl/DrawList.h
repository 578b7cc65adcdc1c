// Triangles ready for the device, grouped into as few draw calls as their order allows.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/Color.h"
#include "render/Material.h"
#include "render/Texture.h"

namespace kavo {

// In clip space, with the colour multiplied by its alpha.
struct Vertex {
    float x, y, z, w;
    float u, v;
    Rgba color;
};

class DrawList {
public:
    struct Batch {
        // Null for plain colour.
        Ref<Texture> texture;
        Material material;
        std::optional<Rect> clip;
        int vertexCount = 0;
    };

    explicit DrawList(Size canvasSize) : m_canvasSize(canvasSize) {}

    void add(std::span<const Vertex> triangles, Texture* texture, const Material& material,
             const std::optional<Rect>& clip);
    void clear();

    // In points, as the clips are.
    Size canvasSize() const { return m_canvasSize; }
    const std::vector<Batch>& batches() const { return m_batches; }
    const std::vector<Vertex>& vertices() const { return m_vertices; }

private:
    Size m_canvasSize;
    std::vector<Batch> m_batches;
    std::vector<Vertex> m_vertices;
};

}  // namespace kavo
