// Hands touches to the layers of the running scene: to the targeted ones first, then to the touch-set ones.
#pragma once

#include <array>
#include <vector>

#include "base/Ref.h"
#include "input/Touch.h"

namespace kavo {

class Layer;
enum class TouchMode;

class TouchDispatcher {
public:
    static constexpr Rect kEverywhere{-10000, -10000, 20000, 20000};
    static constexpr Rect kNowhere{-10000, -10000, 100, 100};
    // Where a targeted layer sees a claimed touch that has left both allowed rectangles.
    static constexpr Point kOutside{10000, 10000};

    // The shell's entries, in design points from the bottom-left corner.
    void touchBegan(Point location, int id = 0);
    void touchMoved(Point location, int id = 0);
    void touchEnded(Point location, int id = 0);
    void touchCancelled(int id = 0);

    // A targeted touch begins only inside one of two rectangles. Touch-set layers ignore both.
    Rect getFirstAllowedRect() const { return m_allowed[0]; }
    Rect getSecondAllowedRect() const { return m_allowed[1]; }
    void setFirstAllowedRect(Rect rect) { m_allowed[0] = rect; }
    void setSecondAllowedRect(Rect rect) { m_allowed[1] = rect; }
    // While this is off, no moves are dispatched.
    bool areMovesEnabled() const { return m_movesEnabled; }
    void setMovesEnabled(bool enabled) { m_movesEnabled = enabled; }

    // Layers report here when they enter and leave the running scene.
    void addLayer(Layer& layer);
    void removeLayer(const Layer& layer);

private:
    struct Finger {
        Touch touch;
        std::vector<WeakRef<Layer>> claimants;
        bool swallowed = false;
    };

    std::vector<WeakRef<Layer>> layersInOrder(TouchMode mode) const;
    Finger* findFinger(int id);
    Finger takeFinger(Finger& finger);
    bool isAllowed(Point location) const;
    void offerToTargeted(const Touch& touch);
    void tellClaimants(const Finger& finger, void (Layer::*handler)(const Touch&)) const;
    void tellTouchSets(const Finger& finger, void (Layer::*handler)(TouchSet)) const;

    std::vector<WeakRef<Layer>> m_layers;
    std::vector<Finger> m_fingers;
    std::array<Rect, 2> m_allowed{kEverywhere, kNowhere};
    bool m_movesEnabled = true;
};

}  // namespace kavo
