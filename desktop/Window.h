// The game's window: keeps its shape, and turns the mouse into a finger and the keyboard into edit-box input.
#pragma once

#include <cstdint>
#include <optional>

#include "base/Geometry.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace kavo::desktop {

class Device;

class Window {
public:
    // Opens the device's surface.
    explicit Window(Device& device);

    // Handles all that has happened since the last call; true when anything has.
    bool handleEvents();

private:
    void fitDisplay();
    void restoreShape();
    void followFocus();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    Point devicePoint(int x, int y) const;

    Device& m_device;
    // Set while the player drags the window's edge, in SDL's ticks.
    std::optional<std::uint64_t> m_resizedAt;
    Size m_lastCorrected;
};

}  // namespace kavo::desktop
