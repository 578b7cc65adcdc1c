/*
 * Turns a tap anywhere, or the end of a delay, into a single call of the callback given to `arm`.
 * Both ways lead to `finish`.
 */
#include "ui/guide/CLayerLeadCover.h"

#include "actions/Action.h"
#include "ui/layout/AddWidgets.h"

namespace kavo {
namespace {

constexpr int kTouchPriority = -10000;

}  // namespace

bool CLayerLeadCover::init() {
    setModal(kTouchPriority);
    const auto onTap = [this] { onCoverClick(); };
    addTouchArea(addMenu(this, 20), kDesignSize, {.at = kDesignSize.center()}, onTap, sound::kNone);
    disarm();
    scheduleUpdate();
    return LayerDlg::init();
}

void CLayerLeadCover::arm(CoverTiming timing, std::function<void()> onFinish) {
    m_timing = timing;
    m_onFinish = std::move(onFinish);
    setVisible(true);
}

void CLayerLeadCover::disarm() {
    m_timing = {};
    m_onFinish = nullptr;
    setVisible(false);
}

void CLayerLeadCover::onCoverClick() {
    // With `waitForDelay` and a delay of 1, taps in the first second are ignored.
    if (!m_timing.waitForDelay || m_timing.delay <= 0) finish();
}

void CLayerLeadCover::update(float dt) {
    // A delay of 0 does not finish by itself, even with `autoFinish`.
    if (m_timing.delay <= 0) return;
    m_timing.delay -= dt;
    if (m_timing.delay > kTimeTolerance) return;
    m_timing.delay = 0;
    if (m_timing.autoFinish) finish();
}

void CLayerLeadCover::finish() {
    const auto onFinish = std::move(m_onFinish);
    // Disarms before the call, because the callback may arm the cover for the next step.
    disarm();
    if (onFinish) onFinish();
}

}  // namespace kavo
