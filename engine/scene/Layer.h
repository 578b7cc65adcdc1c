// A node that can take touches. It starts as large as the screen and is placed by its bottom-left corner.
#pragma once

#include "input/Touch.h"
#include "scene/Node.h"

namespace kavo {

enum class TouchMode {
    // The layer gets the `ccTouches...` calls for every touch that no targeted layer has swallowed.
    AllAtOnce,
    // Targeted: the layer claims a touch in `ccTouchBegan` and then gets the rest of it.
    OneByOne,
};

class Layer : public Node {
public:
    static Ref<Layer> create();
    Layer();

    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    TouchMode getTouchMode() const { return m_touchMode; }
    void setTouchMode(TouchMode mode) { m_touchMode = mode; }
    // Lower priorities are asked first; among equals, the layer that entered the scene last.
    int getTouchPriority() const { return m_touchPriority; }
    void setTouchPriority(int priority) { m_touchPriority = priority; }
    // Whether a claimed touch is kept from the layers after this one, as it is by default.
    bool swallowsTouches() const { return m_swallowsTouches; }
    void setSwallowsTouches(bool swallows) { m_swallowsTouches = swallows; }

    virtual bool ccTouchBegan(const Touch&) { return false; }
    virtual void ccTouchMoved(const Touch&) {}
    virtual void ccTouchEnded(const Touch&) {}
    virtual void ccTouchCancelled(const Touch&) {}

    virtual void ccTouchesBegan(TouchSet) {}
    virtual void ccTouchesMoved(TouchSet) {}
    virtual void ccTouchesEnded(TouchSet) {}
    virtual void ccTouchesCancelled(TouchSet) {}

    void onEnter() override;
    void onExit() override;

private:
    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;
    TouchMode m_touchMode = TouchMode::AllAtOnce;
    int m_touchPriority = 0;
};

}  // namespace kavo
