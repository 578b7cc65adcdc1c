// Draws again the triangles that the engine sent to the screen in its last frame, with nothing but GL calls: what the
// same picture costs at the least, to hold a whole frame against.
#pragma once

#include <optional>
#include <vector>

#include "base/Ref.h"
#include "render/Material.h"
#include "render/Texture.h"
#include "render/gl/DrawList.h"

namespace kavo::test {

class BareGl {
public:
    // From now on each frame that the engine draws is kept until `redraw`.
    BareGl();
    BareGl(const BareGl&) = delete;
    BareGl& operator=(const BareGl&) = delete;
    ~BareGl();

    // Milliseconds on the wall clock, up to `glFinish`.
    double redraw();

private:
    struct Batch {
        Ref<Texture> texture;
        BlendFunc blend;
        bool depthTest = false;
        std::optional<Rect> clip;
        int vertexCount = 0;
    };

    void keep(const DrawList& list);

    Size m_canvas;
    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
    unsigned m_program = 0;
    unsigned m_white = 0;
    unsigned m_buffer = 0;
};

}  // namespace kavo::test
