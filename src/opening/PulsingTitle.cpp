/*
 * Scales by the absolute value of a wrapping phase: -0.5 gives 1.25, and 0 gives 1.
 */
#include "opening/PulsingTitle.h"

#include <cmath>

namespace kavo {

bool PulsingTitle::init(std::string_view picture) {
    setPicture(picture);
    setContentSize({194, 52});
    scheduleUpdate();
    return true;
}

void PulsingTitle::update(float dt) {
    setScale(1 + std::abs(m_phase) / 2);
    m_phase += dt;
    if (m_phase > 0.5f) m_phase = -0.5f;
}

}  // namespace kavo
