/*
 * Carries each corner of a shape through the current level's affine transform, and beneath a
 * camera through that camera's matrix too, then adds the triangles to `m_list` with the material
 * and clip in force. What lies wholly beyond one edge of the clip is dropped first. Transforms and
 * cameras share the stack `m_levels`, so `popTransform` undoes either; clips have a stack of their
 * own. A pop needs an earlier push, as neither pop looks for an empty stack.
 */
#include "render/gl/RenderPass.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "render/gl/GlDevice.h"

namespace kavo {
namespace {

// A `vertexZ` of 512 becomes a clip-space z of -0.5; from 1024 on, either way, it is clamped, so
// that the shape is not cut away.
constexpr float kVertexZRange = 1024;

glm::vec3 toGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

glm::mat4 toGlm(const Affine& t) {
    // Each group of four is a column, so the translation comes last.
    return {t.a, t.b, 0, 0, t.c, t.d, 0, 0, 0, 0, 1, 0, t.tx, t.ty, 0, 1};
}

glm::mat4 translation(Point offset, float z = 0) {
    return glm::translate(glm::mat4(1), {offset.x, offset.y, z});
}

// Looks at the canvas from the distance at which it exactly fills the view.
glm::mat4 canvasToClipSpace(Size canvas, const Projection& projection) {
    const float fieldOfView = toRadians(projection.fieldOfViewDegrees);
    // A canvas 640 high seen at 60 degrees gives 320 / tan(30°), about 554. At that distance the
    // plane z = 0 lands where flat nodes do.
    const float distance = canvas.height / 2 / std::tan(fieldOfView / 2);
    return glm::perspective(fieldOfView, canvas.width / canvas.height, projection.nearPlane, projection.farPlane) *
           translation(-canvas.center(), -distance);
}

Rgba premultiplied(Rgba color) {
    if (color.a == 255) return color;
    // Adding 127 rounds to the nearest: channel 3 at alpha 128 gives 511 / 255 = 2, where plain
    // division would give 1.
    const auto scale = [&color](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

// Alpha 0 premultiplies to all zeros, which add nothing. A destination factor of `Zero` still
// wipes out what lies beneath, so such a shape must be drawn.
bool changesNothing(const Paint& paint, const Material& material) {
    return paint.color.a == 0 && material.blend.destination != BlendFactor::Zero;
}

bool isPlainMove(const Affine& t) {
    return std::abs(t.a - 1) + std::abs(t.b) + std::abs(t.c) + std::abs(t.d - 1) < 1e-4f;
}

// Moves the span from `low` to `high` in clip space so that it covers exactly `length` of the canvas's pixels.
void snapSpan(float& low, float& high, float length, float canvasPixels) {
    // Centred text often starts on exactly half a pixel; the bias keeps rounding errors from deciding which way it
    // goes.
    const float firstPixel = std::floor((low + 1) / 2 * canvasPixels + 0.49f);
    // On 640 pixels, a start at 100.5 gives floor(100.99) = 100, so `low` becomes -0.6875.
    low = firstPixel / canvasPixels * 2 - 1;
    // Measured from the snapped start, not rounded by itself, or the span could come out a pixel
    // longer or shorter than `length`.
    high = (firstPixel + length) / canvasPixels * 2 - 1;
}

}  // namespace

RenderPass::RenderPass(Size canvasSize, float pixelsPerPoint) : m_list(canvasSize), m_canvasSize(canvasSize) {
    restart(pixelsPerPoint);
}

void RenderPass::restart(float pixelsPerPoint) {
    m_pixelsPerPoint = pixelsPerPoint;
    m_list.clear();
    m_levels.clear();
    m_level = {};
    m_cameras.clear();
    m_clips.clear();
    m_material.reset();
    // Comes after the clips are cleared, so that `m_view` is the whole canvas again.
    updateClip();
}

void RenderPass::pushTransform(const Affine& toParent) {
    m_levels.push_back(m_level);
    // The node's own transform applies first, then those around it.
    m_level.transform = toParent.then(m_level.transform);
}

void RenderPass::pushCamera(const Camera& camera, Point anchor, const Projection& projection) {
    // `popTransform` leaves the matrices of popped cameras here. Without this cut, a camera pushed
    // after its sibling was popped would take the sibling for its outer camera.
    m_cameras.resize(m_level.cameraCount);
    const glm::mat4 outer =
        m_cameras.empty() ? canvasToClipSpace(m_canvasSize, projection) : glm::make_mat4(m_cameras.back().data());
    const glm::mat4 view = glm::lookAt(toGlm(camera.eye), toGlm(camera.center), toGlm(camera.up));
    // Read from the right: the anchor moves to the origin, the camera looks, the anchor moves
    // back, then come the node's transform and whatever encloses it. A nested camera thus keeps
    // the projection of the outermost one.
    const glm::mat4 matrix = outer * toGlm(m_level.transform) * translation(anchor) * view * translation(-anchor);
    std::copy_n(glm::value_ptr(matrix), 16, m_cameras.emplace_back().begin());

    m_levels.push_back(m_level);
    // The matrix already holds the old transform, so the new level starts from identity; otherwise
    // it would apply twice.
    m_level = {Affine(), m_level.cameraCount + 1};
}

void RenderPass::popTransform() {
    m_level = m_levels.back();
    m_levels.pop_back();
}

void RenderPass::pushClip(const Rect& worldRect) {
    // A nested clip can only shrink the one around it: 50 to 150 within 0 to 100 leaves 50 to 100.
    m_clips.push_back(worldRect.intersection(m_clip.value_or(Rect(Point(), m_canvasSize))));
    updateClip();
}

void RenderPass::popClip() {
    m_clips.pop_back();
    updateClip();
}

void RenderPass::updateClip() {
    m_clip = m_clips.empty() ? std::nullopt : std::optional(m_clips.back());
    // Maps 0 to -1 and the full side to 1, so on a canvas 640 wide a clip from 160 to 480 spans
    // -0.5 to 0.5.
    const Affine toClipSpace{2 / m_canvasSize.width, 0, 0, 2 / m_canvasSize.height, -1, -1};
    m_view = toClipSpace.apply(m_clip.value_or(Rect(Point(), m_canvasSize)));
}

std::optional<Rect> RenderPass::visibleArea() const {
    if (m_level.cameraCount > 0) return std::nullopt;
    return m_level.transform.inverse().apply(m_clip.value_or(Rect(Point(), m_canvasSize)));
}

std::optional<Material> RenderPass::overrideMaterial(std::optional<Material> material) {
    // Hands back the previous override, which the caller can pass in again to restore it.
    return std::exchange(m_material, material);
}

void RenderPass::drawRect(const Rect& box, const Paint& paint) {
    const Material material = materialFor(paint);
    if (box.empty() || changesNothing(paint, material)) return;

    const float right = box.maxX();
    const float top = box.maxY();
    // Counter-clockwise from the corner at `box.x`, `box.y`; `snapToPixels` relies on 0 and 2
    // being opposite.
    Vertex corners[] = {makeVertex(box.x, box.y, paint), makeVertex(right, box.y, paint), makeVertex(right, top, paint),
                        makeVertex(box.x, top, paint)};
    if (isOutOfView(corners)) return;
    if (paint.texture && paint.texture->followsDisplay()) snapToPixels(corners, box.size());

    const Vertex triangles[] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    m_list.add(triangles, paint.texture, material, m_clip);
}

void RenderPass::drawFan(std::span<const Point> points, const Paint& paint) {
    const Material material = materialFor(paint);
    if (changesNothing(paint, material)) return;

    const auto vertex = [&](std::size_t index) { return makeVertex(points[index].x, points[index].y, paint); };
    // Five points make three triangles around the first point, each culled by itself; fewer than
    // three points draw nothing.
    for (std::size_t i = 2; i < points.size(); ++i) {
        const Vertex triangle[] = {vertex(0), vertex(i - 1), vertex(i)};
        if (!isOutOfView(triangle)) m_list.add(triangle, paint.texture, material, m_clip);
    }
}

Material RenderPass::materialFor(const Paint& paint) const {
    return m_material ? *m_material : Material{paint.blend};
}

// Runs for every corner of every sprite, hence the plain arithmetic.
Vertex RenderPass::makeVertex(float x, float y, const Paint& paint) const {
    Vertex vertex{.w = 1, .color = premultiplied(paint.color)};
    if (paint.texture) {
        const Affine& mapping = paint.toTexture;
        const Size size = paint.texture->getContentSize();
        vertex.u = (mapping.a * x + mapping.c * y + mapping.tx) / size.width;
        vertex.v = (mapping.b * x + mapping.d * y + mapping.ty) / size.height;
    }

    const Affine& t = m_level.transform;
    const float outerX = t.a * x + t.c * y + t.tx;
    const float outerY = t.b * x + t.d * y + t.ty;
    if (m_level.cameraCount == 0) {
        vertex.x = outerX * 2 / m_canvasSize.width - 1;
        vertex.y = outerY * 2 / m_canvasSize.height - 1;
        if (paint.vertexZ != 0) vertex.z = std::clamp(-paint.vertexZ / kVertexZRange, -1.f, 1.f);
    } else {
        // Indexed by the level's count, as `back()` may be a camera already popped. Elements 8 to
        // 11 are left out because z is 0 in the node's plane.
        const float* m = m_cameras[m_level.cameraCount - 1].data();
        vertex.x = m[0] * outerX + m[4] * outerY + m[12];
        vertex.y = m[1] * outerX + m[5] * outerY + m[13];
        vertex.z = m[2] * outerX + m[6] * outerY + m[14];
        vertex.w = m[3] * outerX + m[7] * outerY + m[15];
    }
    return vertex;
}

// True when all the vertices lie beyond the same edge of the view.
bool RenderPass::isOutOfView(std::span<const Vertex> vertices) const {
    if (m_view.empty()) return true;
    const float maxX = m_view.maxX();
    const float maxY = m_view.maxY();
    bool left = true, right = true, below = true, above = true;
    for (const Vertex& vertex : vertices) {
        // Comparing with the edge times w avoids a division, and holds for corners behind the eye,
        // where w is negative.
        left = left && vertex.x <= m_view.x * vertex.w;
        right = right && vertex.x >= maxX * vertex.w;
        below = below && vertex.y <= m_view.y * vertex.w;
        above = above && vertex.y >= maxY * vertex.w;
    }
    return left || right || below || above;
}

// Text blurs when its pixels fall between those of the display.
void RenderPass::snapToPixels(std::span<Vertex, 4> corners, Size size) const {
    // Scaled, turned or camera-viewed text has no one-to-one match with display pixels, so it
    // stays where it is.
    if (m_level.cameraCount > 0 || !isPlainMove(m_level.transform)) return;
    const Size canvas = toPixels(m_canvasSize, m_pixelsPerPoint);
    const Size pixels = toPixels(size, m_pixelsPerPoint);
    snapSpan(corners[0].x, corners[2].x, pixels.width, canvas.width);
    snapSpan(corners[0].y, corners[2].y, pixels.height, canvas.height);
    // The other two corners follow the snapped pair, which keeps the box a rectangle.
    corners[1].x = corners[2].x;
    corners[1].y = corners[0].y;
    corners[3].x = corners[0].x;
    corners[3].y = corners[2].y;
}

}  // namespace kavo
