/*
 * Draws the level bar and moves it tick by tick. setProNum() sets the course, tick() advances it
 * and reports new levels, and finishIfArrived() ends it; both do nothing unless a slide is
 * running.
 */
#include "equipment/training/ProgressSlideCtrl.h"

#include <algorithm>

#include "core/data/tables/Levels.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

enum Tag { kLevel = 4, kBar = 1002, kTrack = 1003, kSpareTrack = 1013 };
// Further bars of the layout, which stay empty.
constexpr int kOverlays[]{1012, 1014, 1015};

constexpr std::uint32_t kFullLevel = 100;
constexpr std::uint32_t kLargestStep = 9;
// The scale of a full level.
constexpr float kFullScale = 1.16f;

}  // namespace

void ProgressSlideCtrl::prepare() {
    // Anchored at the left edge, so that scaling makes the bar grow to the right.
    widget(m_screen, kBar)->setAnchorPoint({0, 0.5f});
    for (const int tag : kOverlays) {
        Node* overlay = widget(m_screen, tag);
        overlay->setAnchorPoint({0, 0.5f});
        overlay->setScaleX(0);
    }
}

void ProgressSlideCtrl::setVisible(bool visible) {
    for (const int tag : {kLevel, kBar, kTrack}) showWidget(m_screen, tag, visible);
    for (const int tag : kOverlays) showWidget(m_screen, tag, visible);
    if (!visible) hideWidget(m_screen, kSpareTrack);
}

void ProgressSlideCtrl::setProNum(std::uint32_t start, std::uint32_t target, std::uint32_t level,
                                  std::uint32_t targetLevel, bool slide) {
    // The start must not lie beyond the target, or the unsigned difference wraps.
    const std::uint32_t distance = target - start;
    // Longer ways take bigger steps: 250 percent gives 250 / 100 + 1 = 3, and so 84 ticks.
    m_step = distance > kLargestStep * kFullLevel ? kLargestStep : distance / kFullLevel + 1;
    m_current = slide ? start : target;
    m_target = target;
    m_level = slide ? level : targetLevel;
    m_targetLevel = targetLevel;
    m_sliding = slide;
    setnaturePro(m_current, m_level);
}

bool ProgressSlideCtrl::tick() {
    if (!m_sliding) return false;
    const std::uint32_t levelsBefore = m_current / kFullLevel;
    m_current = std::min(m_current + m_step, m_target);
    // A step from 98 to 101 crosses a hundred and gains a level. Steps are far below 100, so one
    // tick never crosses two.
    const bool gainsLevel = m_current / kFullLevel > levelsBefore && m_level < m_targetLevel;
    if (gainsLevel) ++m_level;
    // At the top level the bar stays full, wherever the position is.
    setnaturePro(m_level >= kMaxUnitLevel ? kFullLevel : m_current, m_level);
    return gainsLevel;
}

bool ProgressSlideCtrl::finishIfArrived() {
    if (!m_sliding || m_current < m_target) return false;
    // Cleared here, so that each slide reports its arrival once.
    m_sliding = false;
    return true;
}

// A level just completed shows as a full bar, not as an empty one.
void ProgressSlideCtrl::setnaturePro(std::uint32_t position, std::uint32_t level) {
    // 100 gives 100 and 101 gives 1. Zero needs its own case, because 0 - 1 would wrap and show
    // 96.
    const std::uint32_t percent = position == 0 ? 0 : (position - 1) % kFullLevel + 1;
    widget(m_screen, kBar)->setScaleX(static_cast<float>(percent) * kFullScale / kFullLevel);
    setNumberText(m_screen, kLevel, level);
}

}  // namespace kavo
