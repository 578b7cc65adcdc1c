/*
 * Passes shapes, transforms and clips to the innermost of a stack of passes and hands the screen's
 * list to the device at the end of each frame. Nested passes collect lists of their own for render
 * textures. The bottom pass is made by the constructor and must stay, since every drawing call
 * uses the last one, so each `endPass` has to match a `beginPass`.
 */
#include "render/Renderer.h"

#include "render/gl/GlDevice.h"
#include "render/gl/RenderPass.h"

namespace kavo {

Affine textureMapping(const Rect& box, const Rect& source) {
    if (box.empty()) return {};
    const float scaleX = source.width / box.width;
    // Negative because node points count upwards and texture points downwards. For a box of 100 by
    // 50 at the origin and a source of 50 by 25 at (10, 20), the scales are 0.5 and -0.5: y 0 maps
    // to 45, the source's bottom, and y 50 to 20, its top.
    const float scaleY = -source.height / box.height;
    return {scaleX, 0, 0, scaleY, source.x - box.x * scaleX, source.maxY() - box.y * scaleY};
}

Renderer& Renderer::instance() {
    static Renderer renderer;
    return renderer;
}

Renderer::Renderer() {
    // No device is set yet, so this pass starts at one pixel a point; `beginFrame` brings in the
    // device's real density.
    beginPass(kDesignSize);
}

Renderer::~Renderer() = default;

float Renderer::pixelsPerPoint() const {
    return m_device ? m_device->pixelsPerPoint() : 1;
}

void Renderer::beginFrame() {
    pass().restart(pixelsPerPoint());
}

void Renderer::endFrame() {
    DrawList& list = pass().list();
    // The watcher has to run before the list is cleared, and is not called for frames that no
    // device will draw.
    if (m_frameWatcher && m_device) m_frameWatcher(list);
    m_drawCalls = m_device ? m_device->drawFrame(list, m_alphaTestValue) : 0;
    // Also done without a device, or the shapes of dropped frames would pile up.
    list.clear();
}

void Renderer::beginPass(Size size) {
    m_passes.push_back(std::make_unique<RenderPass>(size, pixelsPerPoint()));
}

DrawList Renderer::endPass() {
    // Moved out first, because popping destroys the pass that owns the list.
    DrawList list = std::move(pass().list());
    m_passes.pop_back();
    return list;
}

void Renderer::pushTransform(const Affine& toParent) {
    pass().pushTransform(toParent);
}

void Renderer::pushCamera(const Camera& camera, Point anchorInPoints) {
    pass().pushCamera(camera, anchorInPoints, m_projection);
}

void Renderer::popTransform() {
    pass().popTransform();
}

void Renderer::pushClip(const Rect& worldRect) {
    pass().pushClip(worldRect);
}

void Renderer::popClip() {
    pass().popClip();
}

std::optional<Rect> Renderer::visibleArea() {
    return pass().visibleArea();
}

std::optional<Material> Renderer::overrideMaterial(std::optional<Material> material) {
    return pass().overrideMaterial(material);
}

void Renderer::setProjection(float fieldOfViewDegrees, float nearPlane, float farPlane) {
    m_projection = {fieldOfViewDegrees, nearPlane, farPlane};
}

void Renderer::drawRect(const Rect& box, const Paint& paint) {
    pass().drawRect(box, paint);
}

void Renderer::drawFan(std::span<const Point> points, const Paint& paint) {
    pass().drawFan(points, paint);
}

void Renderer::drawSolidPolygon(std::span<const Point> corners, Rgba color) {
    if (corners.empty()) return;
    Point sum;
    for (const Point corner : corners) sum += corner;

    // The fan starts at the average of the corners and repeats the first corner at its end to
    // close the shape: a square becomes 6 points and 4 triangles.
    std::vector<Point> fan{sum * (1.f / static_cast<float>(corners.size()))};
    fan.insert(fan.end(), corners.begin(), corners.end());
    fan.push_back(corners.front());
    drawFan(fan, {.color = color});
}

void Renderer::drawLine(Point from, Point to, Rgba color, float width) {
    const Point along = to - from;
    // A line without length has no direction, and the division below would be by zero.
    if (along == Point()) return;
    // Half the width, at right angles to the line. From (0, 0) to (10, 0) with width 2 this is (0,
    // 1), giving a box from y -1 to y 1.
    const Point side = Point(-along.y, along.x) * (width / 2 / along.length());
    const Point corners[] = {from - side, to - side, to + side, from + side};
    drawFan(corners, {.color = color});
}

void Renderer::drawPolygonOutline(std::span<const Point> corners, Rgba color, float width) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The remainder joins the last corner back to the first. A single corner is joined to
        // itself, which `drawLine` skips.
        drawLine(corners[i], corners[(i + 1) % corners.size()], color, width);
    }
}

}  // namespace kavo
