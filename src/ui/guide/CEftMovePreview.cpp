/*
 * Alternates the finger between a press of 0.25 seconds and a hold of 0.52, timed by one phase
 * counter that `update` advances. The same frame moves the sprite and passes a point to the
 * battle, so picture and reaction keep step.
 */
#include "ui/guide/CEftMovePreview.h"

#include <algorithm>

#include "core/CSingleton.h"
#include "input/TouchDispatcher.h"
#include "ui/guide/CCombatTutorialMgr.h"
#include "ui/guide/GuideFinger.h"
#include "ui/layout/AddWidgets.h"

namespace kavo {
namespace {

constexpr Point kFingerAtRest{59, 230};
constexpr Point kCard{59, 174};
constexpr float kPressSeconds = 0.25f;
constexpr float kHoldSeconds = 0.52f;
constexpr float kFingerSpeed = 472;

}  // namespace

bool CEftMovePreview::init() {
    m_finger = addSprite(this, GuideFinger::kPicture, {.at = kFingerAtRest, .z = 10});
    scheduleUpdate();
    return ILayer::init();
}

void CEftMovePreview::update(float dt) {
    m_phase += dt;
    if (m_phase > (m_mode == Mode::Press ? kPressSeconds : kHoldSeconds)) {
        m_mode = m_mode == Mode::Press ? Mode::Hold : Mode::Press;
        m_phase = 0;
    }
    const bool pressing = m_mode == Mode::Press;
    // A triangle wave: at phase 0.125 the lift peaks at 472 * 0.125 = 59, and by 0.25 it is back
    // at 0.
    const float lift = pressing ? kFingerSpeed * std::min(m_phase, kPressSeconds - m_phase) : 0;
    m_finger->setPosition(kFingerAtRest + Point(0, lift));
    if (isShown()) CSingleton<CCombatTutorialMgr>::getMe()->touchesMoved(pressing ? TouchDispatcher::kOutside : kCard);
}

}  // namespace kavo
