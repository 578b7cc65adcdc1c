// Turns frame times into whole seconds, at most one a frame.
#pragma once

namespace kavo {

class SecondTicker {
public:
    bool tick(float dt) {
        m_elapsed += dt;
        if (m_elapsed < 1) return false;
        m_elapsed -= 1;
        return true;
    }

private:
    float m_elapsed = 0;
};

}  // namespace kavo
