// Draws lists with the current OpenGL ES 2 context, and lives no longer than that context.
#pragma once

#include <array>

#include "base/Geometry.h"
#include "render/Image.h"
#include "render/Material.h"

namespace kavo {

class DrawList;

// The whole pixels that `points` covers at a display's scale; never less than one a side.
Size toPixels(Size points, float pixelsPerPoint);

class GlDevice {
public:
    // How a frame ends. A display paces the frames that it shows by its swap. A surface that no display shows waits
    // for each frame instead: there a driver that draws in software would otherwise take frame after frame faster
    // than it draws them, and hold the memory of them all.
    enum class Pacing { BySwap, WaitForEachFrame };

    // Throws `std::runtime_error` when the shaders do not build.
    explicit GlDevice(Pacing pacing = Pacing::BySwap);
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;
    ~GlDevice();

    // Differs for every device ever made; 0 while there is none.
    static unsigned currentId();
    // The longest side of a texture that the current device draws; 0 while there is none.
    static int maxTextureSide();

    // Whether the design area keeps its shape, as in a window, or covers the whole surface, as on a phone.
    enum class Fit { KeepShape, Stretch };

    void setSurfaceSize(Size pixels, Fit fit = Fit::KeepShape);
    float pixelsPerPoint() const { return m_pixelsPerPoint; }
    // The pixels of the design area, from the surface's bottom-left corner.
    const Rect& viewport() const { return m_viewport; }

    // Returns the number of draw calls made.
    int drawFrame(const DrawList& list, float alphaTestValue);
    void drawIntoTexture(const DrawList& list, unsigned texture);
    Image readPixels() const;

    unsigned createTexture();
    // Null pixels leave the content undefined.
    void fillTexture(unsigned texture, int width, int height, const void* pixels);
    static void deleteTexture(unsigned texture);

private:
    void prepareTextures(const DrawList& list);
    void execute(const DrawList& list, const Rect& viewport, float backgroundAlpha);
    void applyMaterial(const Material& material);

    Pacing m_pacing;
    // By `ShaderProgram`.
    std::array<unsigned, 2> m_programs{};
    int m_alphaTestUniform = -1;
    float m_alphaTestValue = 0;
    unsigned m_whiteTexture = 0;
    unsigned m_framebuffer = 0;
    Rect m_viewport = kDesignRect;
    float m_pixelsPerPoint = 1;
    int m_drawCalls = 0;
};

}  // namespace kavo
