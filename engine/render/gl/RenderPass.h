// Turns shapes in node space into the clip-space triangles of one canvas: the screen or a render texture.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "render/Renderer.h"
#include "render/gl/DrawList.h"

namespace kavo {

class RenderPass {
public:
    RenderPass(Size canvasSize, float pixelsPerPoint);

    // Forgets everything drawn and pushed.
    void restart(float pixelsPerPoint);
    DrawList& list() { return m_list; }

    void pushTransform(const Affine& toParent);
    void pushCamera(const Camera& camera, Point anchor, const Projection& projection);
    void popTransform();
    void pushClip(const Rect& worldRect);
    void popClip();
    std::optional<Rect> visibleArea() const;
    std::optional<Material> overrideMaterial(std::optional<Material> material);

    void drawRect(const Rect& box, const Paint& paint);
    void drawFan(std::span<const Point> points, const Paint& paint);

private:
    // Column-major.
    using Matrix = std::array<float, 16>;

    // Flat nodes need only the affine transform. Beneath a camera, that leads to the space of the camera's node and
    // a matrix goes on from there to clip space.
    struct Level {
        Affine transform;
        int cameraCount = 0;
    };

    Material materialFor(const Paint& paint) const;
    Vertex makeVertex(float x, float y, const Paint& paint) const;
    bool isOutOfView(std::span<const Vertex> vertices) const;
    void snapToPixels(std::span<Vertex, 4> corners, Size size) const;
    void updateClip();

    DrawList m_list;
    Size m_canvasSize;
    float m_pixelsPerPoint = 1;
    std::vector<Level> m_levels;
    Level m_level;
    std::vector<Matrix> m_cameras;
    std::vector<Rect> m_clips;
    std::optional<Rect> m_clip;
    // The clip, or else the whole canvas, in clip space.
    Rect m_view;
    std::optional<Material> m_material;
};

}  // namespace kavo
