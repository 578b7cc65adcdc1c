// What nodes draw with. It culls and batches their shapes into a list, which goes to the device when the frame ends.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "render/Camera.h"
#include "render/Material.h"

namespace kavo {

class DrawList;
class GlDevice;
class RenderPass;
class Texture;

// A texture, where it lies and how it is tinted.
struct Paint {
    // Null paints the plain colour.
    Texture* texture = nullptr;
    // From the node's points to the texture's, which count from its top-left corner.
    Affine toTexture;
    Rgba color{255, 255, 255, 255};
    BlendFunc blend = kNormalBlend;
    float vertexZ = 0;
};

// The `Paint::toTexture` that stretches `source`, a part of a texture, over `box`.
Affine textureMapping(const Rect& box, const Rect& source);

struct Projection {
    float fieldOfViewDegrees = 60;
    float nearPlane = 0.1f;
    float farPlane = 10000;
};

class Renderer {
public:
    static Renderer& instance();
    ~Renderer();

    void beginFrame();
    // Without a device the frame is dropped.
    void endFrame();

    // Sends what is drawn until `endPass` to a list of its own, for a canvas of `size` points.
    void beginPass(Size size);
    DrawList endPass();

    void pushTransform(const Affine& toParent);
    void pushCamera(const Camera& camera, Point anchorInPoints);
    // Undoes either push.
    void popTransform();

    // Clips nest: only what lies inside all of them is drawn.
    void pushClip(const Rect& worldRect);
    void popClip();

    // What of the canvas is in view, inside the clips, in the points of the node being drawn; nothing beneath a
    // camera, whose perspective cannot be undone on the flat.
    std::optional<Rect> visibleArea();

    // While set, it replaces the blend function of everything drawn. Returns the one set before.
    std::optional<Material> overrideMaterial(std::optional<Material> material);

    // The perspective seen through cameras; flat nodes look the same under any.
    void setProjection(float fieldOfViewDegrees, float nearPlane, float farPlane);
    void setAlphaTestValue(float value) { m_alphaTestValue = value; }
    float alphaTestValue() const { return m_alphaTestValue; }

    // Shapes are given in the points of the node being drawn.
    void drawRect(const Rect& box, const Paint& paint);
    // Triangles from the first point to each pair of neighbours among the others.
    void drawFan(std::span<const Point> points, const Paint& paint);
    // Every corner must be in plain sight of the polygon's centre, as in any convex or star-shaped one.
    void drawSolidPolygon(std::span<const Point> corners, Rgba color);
    void drawLine(Point from, Point to, Rgba color, float width = 1);
    void drawPolygonOutline(std::span<const Point> corners, Rgba color, float width = 1);

    // Of the last frame, with the render textures that it brought up to date.
    int drawCalls() const { return m_drawCalls; }

    // Is shown the screen's list of each frame just before it goes to the device; an empty function stops that.
    void watchFrames(std::function<void(const DrawList&)> watcher) { m_frameWatcher = std::move(watcher); }

    // The surface's device; null while there is no surface.
    GlDevice* device() const { return m_device; }
    void setDevice(GlDevice* device) { m_device = device; }

private:
    Renderer();

    RenderPass& pass() { return *m_passes.back(); }
    float pixelsPerPoint() const;

    // The screen's pass, then those begun within it.
    std::vector<std::unique_ptr<RenderPass>> m_passes;
    Projection m_projection;
    float m_alphaTestValue = 0;
    GlDevice* m_device = nullptr;
    int m_drawCalls = 0;
    std::function<void(const DrawList&)> m_frameWatcher;
};

}  // namespace kavo
