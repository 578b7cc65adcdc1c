// The window, or its offscreen stand-in, with the OpenGL ES 2 context that the renderer draws into. There is one at
// a time. The design area fills the largest centred rectangle of its own shape.
#pragma once

#include <memory>
#include <string>

#include "base/Geometry.h"
#include "render/Image.h"

struct SDL_Window;

namespace kavo {

class GlDevice;

struct SurfaceOptions {
    std::string title;
    Size size = kDesignSize;
    // No window and no display needed.
    bool headless = true;
};

class Surface {
public:
    // Starts SDL's video and events. Throws `std::runtime_error`, saying why, when there is no window or context.
    explicit Surface(const SurfaceOptions& options = {});
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    // Resizable. For the shell, which sizes it and reads its events.
    SDL_Window* window() const { return m_window; }

    // Follows the window's size; call it when that has changed.
    void updateViewport();
    // From window coordinates, as mouse events give them, to design points (origin bottom left), and back.
    Point windowToDesign(Point windowPoint) const;
    Point designToWindow(Point designPoint) const;

    void present();
    // The design area of the frame last drawn, at the surface's resolution. Call it before `present`.
    Image readPixels() const;
    bool savePng(const std::string& path) const { return readPixels().savePng(path); }

    // Replaces the context by an empty one, as a phone does to an app in the background.
    void recreateContext();

private:
    void openWindow(const SurfaceOptions& options);
    void createContext();
    void destroyContext();
    void close();
    Affine designToWindowTransform() const;

    bool m_headless = false;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<GlDevice> m_device;
};

}  // namespace kavo
