/*
 * Counts time in frames and turns it into progress through the current phase, then hands each step
 * to the subclass in updateHandler. play picks the first phase; the subclass calls the begin
 * functions or complete once progress reaches 1. m_currentFrame carries over between steps, while
 * m_currentPrecent is worked out anew in update, so a subclass may overwrite it.
 */
#include "armature/skeleton/ProcessBase.h"

#include <algorithm>
#include <cmath>

#include "scene/Director.h"

namespace kavo::VORA::VOArmature {

ProcessBase::ProcessBase() : m_animationInternal(Director::instance().getAnimationInterval()) {}

void ProcessBase::play(const PlaySettings& settings, bool singleFrame) {
    m_isComplete = false;
    m_isPause = false;
    m_currentFrame = 0;
    m_rawDuration = settings.durationTo;
    m_durationTween = settings.durationTween;
    m_tweenEasing = settings.tweenEasing;
    if (singleFrame) {
        m_phase = Phase::BlendToSingleFrame;
    } else {
        m_phase = settings.loop ? Phase::BlendToLoop : Phase::BlendToOnce;
    }
}

void ProcessBase::update(float dt) {
    if (m_isComplete || m_isPause) return;
    // A phase without frames counts as already over: its first step brings progress to 1 or more.
    if (m_rawDuration < 1) {
        m_rawDuration = 1;
        m_currentFrame = 1;
    }
    const auto phaseFrames = static_cast<float>(m_rawDuration);
    m_currentFrame += dt / m_animationInternal;
    m_currentPrecent = m_currentFrame / phaseFrames;
    m_currentFrame = std::fmod(m_currentFrame, phaseFrames);
    updateHandler();
}

void ProcessBase::stop() {
    m_isComplete = true;
    m_currentFrame = 0;
    m_currentPrecent = 0;
}

float ProcessBase::beginSinglePass() {
    m_phase = Phase::Once;
    // m_rawDuration must still be the blend's length here. Progress 1.25 of an 8-frame blend
    // leaves 2 frames, which is 0.1 of a 20-frame pass.
    m_currentFrame = (m_currentPrecent - 1) * static_cast<float>(m_rawDuration);
    m_currentPrecent = m_durationTween > 0 ? m_currentFrame / static_cast<float>(m_durationTween) : 1;
    m_rawDuration = m_durationTween;
    return m_currentPrecent;
}

void ProcessBase::beginLooping() {
    m_phase = Phase::Looping;
    m_rawDuration = std::max(m_durationTween, 1);
    beginNextPass();
}

void ProcessBase::beginNextPass() {
    m_currentPrecent -= std::floor(m_currentPrecent);
}

void ProcessBase::complete() {
    m_currentPrecent = 1;
    m_isComplete = true;
}

}  // namespace kavo::VORA::VOArmature
