/*
 * Moves the finger over time: pointAt stores the start and, for a drag, the end, and update works
 * out the tip from them and the time kept in m_phase.
 */
#include "ui/guide/GuideFinger.h"

#include <algorithm>
#include <cmath>

namespace kavo {
namespace {

constexpr float kTipBelowCenter = 66.5f;
constexpr float kDragSeconds = 1;
constexpr float kDragPeriod = 1.5f;
constexpr float kBobHalfPeriod = 0.25f;
constexpr float kBobGap = 10;
constexpr float kBobSpeed = 120;

}  // namespace

GuideFinger::GuideFinger() {
    setPicture(kPicture);
    scheduleUpdate();
}

void GuideFinger::pointAt(const lead_obj& step) {
    m_from = (step.isDrag() ? step.target : step.area()).center();
    m_dragEnd = step.isDrag() ? std::optional(step.dragEnd.center()) : std::nullopt;
    m_phase = 0;
    update(0);
}

void GuideFinger::update(float dt) {
    m_phase += dt;
    Point tip = m_from;
    if (m_dragEnd) {
        if (m_phase > kDragPeriod) m_phase = 0;
        tip += (*m_dragEnd - m_from) * std::min(m_phase / kDragSeconds, 1.0f);
    } else {
        // The phase runs from -0.25 to 0.25 and its absolute value counts, so the gap falls from
        // 40 to 10 and rises to 40 again, and the wrap causes no jump.
        if (m_phase > kBobHalfPeriod) m_phase = -kBobHalfPeriod;
        tip.y += kBobGap + kBobSpeed * std::abs(m_phase);
    }
    setPosition(tip + Point(0, kTipBelowCenter));
}

}  // namespace kavo
