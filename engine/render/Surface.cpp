#include "render/Surface.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <stdexcept>
#include <vector>

#include "render/Renderer.h"
#include "render/TextureCache.h"
#include "render/gl/GlDevice.h"

namespace kavo {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

Size drawableSize(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {width, height};
}

void startVideo(bool headless) {
#ifdef __SANITIZE_ADDRESS__
    // SDL connects to the desktop's message bus here, whose library never frees everything.
    const __lsan::ScopedDisabler notOurLeaks;
#endif
    constexpr const char* kOffscreen = "offscreen";
    if (headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreen, SDL_HINT_OVERRIDE);
        // SDL would turn an interrupt into an event, and without a window nobody need be reading those.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");

    // SDL falls back on this driver by itself, which would leave the player waiting for a window.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_strcmp(SDL_GetCurrentVideoDriver(), kOffscreen) == 0) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("no display to open a window on");
    }
}

// Mesa's libraries hold allocations in their globals and are unloaded with the display, after which a leak checker
// takes those allocations for leaks that it cannot even name. Keeping every library loaded needs no suppressions.
void keepLibrariesLoaded() {
    std::vector<std::string> names;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Surface::Surface(const SurfaceOptions& options) : m_headless(options.headless) {
    startVideo(options.headless);
    try {
        openWindow(options);
        createContext();
    } catch (...) {
        close();
        throw;
    }
}

Surface::~Surface() {
    close();
}

void Surface::openWindow(const SurfaceOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(options.size.width), static_cast<int>(options.size.height),
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) fail("no OpenGL ES 2 window");
}

void Surface::createContext() {
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) fail("no OpenGL ES 2 context");
    m_device = std::make_unique<GlDevice>(m_headless ? GlDevice::Pacing::WaitForEachFrame : GlDevice::Pacing::BySwap);
    Renderer::instance().setDevice(m_device.get());
    updateViewport();
}

void Surface::destroyContext() {
    Renderer::instance().setDevice(nullptr);
    m_device.reset();
    if (m_context) SDL_GL_DeleteContext(m_context);
    m_context = nullptr;
}

void Surface::close() {
    keepLibrariesLoaded();
    destroyContext();
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Surface::updateViewport() {
    m_device->setSurfaceSize(drawableSize(m_window));
}

Affine Surface::designToWindowTransform() const {
    const Rect& viewport = m_device->viewport();
    const Affine toDrawable{viewport.width / kDesignSize.width,   0,          0,
                            viewport.height / kDesignSize.height, viewport.x, viewport.y};

    // Window coordinates run downwards, and on a dense display each covers several pixels.
    int windowHeight = 0;
    SDL_GetWindowSize(m_window, nullptr, &windowHeight);
    const auto height = static_cast<float>(windowHeight);
    const float scale = height / drawableSize(m_window).height;
    return toDrawable.then({scale, 0, 0, -scale, 0, height});
}

Point Surface::windowToDesign(Point windowPoint) const {
    return designToWindowTransform().inverse().apply(windowPoint);
}

Point Surface::designToWindow(Point designPoint) const {
    return designToWindowTransform().apply(designPoint);
}

void Surface::present() {
    SDL_GL_SwapWindow(m_window);
}

Image Surface::readPixels() const {
    return m_device->readPixels();
}

void Surface::recreateContext() {
    TextureCache::instance().contextWillBeLost();
    destroyContext();
    createContext();
    TextureCache::instance().contextRecreated();
}

}  // namespace kavo
