// The place of one kind of dragon-city window, of which at most one is open. The window goes when its slot does.
#pragma once

#include <utility>

#include "base/Color.h"
#include "scene/Node.h"

namespace kavo {

// The colour of every dragon-city window's own layer, which is see-through.
inline constexpr Rgba kWindowBackground = withAlpha(kWhite, 0);

template <class Window>
class WindowSlot {
public:
    WindowSlot(Node& scene, int z) : m_scene(scene), m_z(z) {}
    WindowSlot(const WindowSlot&) = delete;
    WindowSlot& operator=(const WindowSlot&) = delete;
    ~WindowSlot() { close(); }

    // The new window; null when one is open already or none could be made.
    template <class... Args>
    Window* open(const Args&... args) {
        return isOpen() ? nullptr : place(Window::create(args...));
    }

    // For a window that is set up before it is shown: adds it unless one is open already.
    Window* place(const Ref<Window>& made) {
        if (isOpen()) return nullptr;
        Window* window = m_scene.addChild(made, m_z);
        m_window = window;
        return window;
    }

    void close() {
        if (const Ref<Node> window = std::exchange(m_window, nullptr).lock()) window->removeFromParent();
    }

    bool isOpen() const { return node() != nullptr; }
    // Both are null while the window is closed.
    Window* get() const { return static_cast<Window*>(node()); }
    Node* node() const { return m_window.get(); }

private:
    Node& m_scene;
    int m_z;
    WeakRef<Node> m_window;
};

}  // namespace kavo
