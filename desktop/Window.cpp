/*
 * Connects the device's SDL window with the game. `handleEvents` first drains SDL's queue, passing
 * the left mouse button on as touches and text and keys to the focused edit box. It then mends the
 * window's shape if resizing has gone quiet, and last brings SDL's text input in line with the
 * edit box that has the focus by then.
 */
#include "Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "Device.h"
#include "VisibleNodes.h"
#include "core/AppDelegate.h"
#include "core/CEngineSystem.h"
#include "render/Surface.h"
#include "widgets/EditBox.h"

namespace kavo::desktop {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
// Each size change restarts this wait, so the shape is not corrected in the middle of a drag.
constexpr std::uint64_t kResizeQuietMilliseconds = 400;

// A height of 803 pixels makes 160.6 steps, rounded to 161, and so a window of 483 x 805.
void scaleWindow(SDL_Window* window, float scale) {
    // In steps of 3 x 5 pixels, so that the shape is exact.
    const int steps = static_cast<int>(std::lround(kDesignSize.height * scale / 5));
    SDL_SetWindowSize(window, 3 * steps, 5 * steps);
}

void paste(EditBox& box) {
    // SDL hands over a copy that the caller must free with `SDL_free`, hence the deleter.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text) box.insertText(text.get());
}

// Typed characters arrive as SDL_TEXTINPUT instead, so a V without Ctrl is ignored here.
void handleKey(EditBox& box, const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_BACKSPACE: box.deleteBackward(); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_ESCAPE: box.endEditing(); break;
        case SDLK_v:
            if (key.mod & KMOD_CTRL) paste(box);
            break;
        default: break;
    }
}

}  // namespace

Window::Window(Device& device) : m_device(device) {
    fitDisplay();
    // SDL may begin with text input on; `followFocus` turns it on once an edit box has the focus.
    SDL_StopTextInput();
}

void Window::fitDisplay() {
    SDL_Window* window = m_device.surface().window();
    SDL_Rect display;
    if (m_device.isHeadless() || SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return;
    // Pictures are sharpest at a whole multiple of their size.
    const float room = kShareOfDisplay * static_cast<float>(display.h) / kDesignSize.height;
    // Room for 2.7 times the design size gives 2, but 0.8 stays 0.8, since rounding it down would
    // leave nothing.
    scaleWindow(window, room < 1 ? room : std::floor(room));
    SDL_SetWindowMinimumSize(window, 180, 300);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    // The event for the new size is handled only in a later `handleEvents`, so the viewport is
    // updated here already.
    m_device.surface().updateViewport();
}

bool Window::handleEvents() {
    bool any = false;
    for (SDL_Event event; SDL_PollEvent(&event); any = true) handle(event);
    if (m_resizedAt && SDL_GetTicks64() - *m_resizedAt > kResizeQuietMilliseconds) restoreShape();
    followFocus();
    return any;
}

void Window::restoreShape() {
    m_resizedAt.reset();
    SDL_Window* window = m_device.surface().window();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // A window manager that insists on a size gets its way, and the game gets bars at its sides.
    const bool imposed = (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0;
    // Multiplying crosswise tests for 3 to 5 without rounding: 480 x 800 gives 2400 on both sides.
    // The last size corrected is left alone when it comes back, or a window manager that undoes
    // the correction would keep the two resizing in turns.
    if (imposed || 5 * width == 3 * height || Size(width, height) == m_lastCorrected) return;
    m_lastCorrected = {width, height};
    // The height decides and the width follows: 700 x 800 becomes 480 x 800.
    scaleWindow(window, static_cast<float>(height) / kDesignSize.height);
}

void Window::followFocus() {
    const EditBox* box = EditBox::focused();
    if (!box) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        return;
    }
    // An input method shows its candidates beside this rectangle.
    const Rect area = box->worldBox();
    // The engine counts from the bottom, so the top edge is at `maxY`, and the opposite corner
    // less this one gives a positive size.
    const Point topLeft = m_device.surface().designToWindow({area.x, area.maxY()});
    const Point size = m_device.surface().designToWindow({area.maxX(), area.y}) - topLeft;
    const SDL_Rect rect{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(size.x),
                        static_cast<int>(size.y)};
    SDL_SetTextInputRect(&rect);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Window::handle(const SDL_Event& event) {
    // Looked up for each event, since an earlier one in the same queue may have moved the focus.
    // Null when no box has it.
    EditBox* box = EditBox::focused();
    const NodeHold hold(box);
    switch (event.type) {
        case SDL_QUIT: exitApp(); break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) m_device.touchDown(devicePoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // A finger has no position while it is lifted, so moves without the left button are
            // dropped.
            if (event.motion.state & SDL_BUTTON_LMASK) m_device.touchMove(devicePoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) m_device.touchUp(devicePoint(event.button.x, event.button.y));
            break;
        case SDL_TEXTINPUT:
            if (box) box->insertText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            // Text that an input method is still composing; what the player settles on comes as
            // SDL_TEXTINPUT.
            if (box) box->setComposition(event.edit.text);
            break;
        case SDL_KEYDOWN:
            if (box) handleKey(*box, event.key.keysym);
            break;
        default: break;
    }
}

void Window::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            m_device.surface().updateViewport();
            // The resizing done by `scaleWindow` is reported here too and starts one more wait,
            // which ends without a change because the shape then fits.
            m_resizedAt = SDL_GetTicks64();
            break;
        case SDL_WINDOWEVENT_MINIMIZED: m_device.app().applicationDidEnterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: m_device.app().applicationWillEnterForeground(); break;
        default: break;
    }
}

Point Window::devicePoint(int x, int y) const {
    return flipped(m_device.surface().windowToDesign({x, y}));
}

}  // namespace kavo::desktop
