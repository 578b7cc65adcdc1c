/*
 * Plays a bone's key frames: first a blend from the pose in force, then passes over the spans
 * between keys. In each step updateHandler changes phase if the last one is over, finds the span
 * and the eased ratio within it, works out m_tweenData from m_from and m_between, and last applies
 * a key that was reached. m_nextKeyFrame is the key ahead, and m_pendingKeyFrame waits to be
 * applied at the end of the step.
 */
#include "armature/skeleton/Tween.h"

#include <algorithm>
#include <cmath>

#include "armature/skeleton/Armature.h"

namespace kavo::VORA::VOArmature {
namespace {

constexpr float kEaseOut = 1;

bool isShown(const FrameData& frame) {
    return frame.displayIndex != kNoDisplay;
}

// Strong easings overshoot, so the result is kept within what an int can take.
int blendChannel(int from, int change, float ratio) {
    // Converting a float beyond int's range is undefined, and this power of two fits both types
    // exactly.
    constexpr float kLimit = 1 << 24;
    return static_cast<int>(std::clamp(static_cast<float>(from) + ratio * static_cast<float>(change), -kLimit, kLimit));
}

}  // namespace

void Tween::play(const MovementBoneData& keys, PlaySettings settings) {
    const bool singleFrame = keys.frames.size() == 1;
    settings.durationTween = static_cast<int>(static_cast<float>(settings.durationTween) * keys.scale);
    ProcessBase::play(settings, singleFrame);
    m_keys = &keys;
    // With keys of 4 and 6 frames and a duration of 10, a single pass covers 9, so progress 1
    // still falls inside the last span. A looping pass can cover all 10, because beginNextPass
    // keeps its progress below 1.
    m_duration = settings.loop ? keys.duration : keys.duration - 1;
    m_pendingKeyFrame = nullptr;
    m_nextKeyFrame = nullptr;
    rewind();

    // A single-frame movement never reaches advanceSpan, which otherwise sets this easing, and
    // with kNoEasing updateHandler would not blend the pose.
    if (singleFrame) m_frameTweenEasing = kEaseOut;
    if (m_phase == Phase::BlendToLoop && keys.delay != 0) {
        // The blend aims at the pose where the delayed loop starts: a delay of 0.25 means 0.75 of
        // the pass. Passing false keeps keys from being queued while looking ahead.
        const Node laggingPose = tweenNodeTo(updateFrameData(1 - keys.delay, false));
        setBetween(m_tweenData, true, laggingPose, true);
    } else {
        m_nextKeyFrame = &keys.frames.front();
        setBetween(m_tweenData, true, *m_nextKeyFrame, isShown(*m_nextKeyFrame));
    }
}

void Tween::updateHandler() {
    if (m_currentPrecent >= 1) enterNextPhase();

    if (!isBlending()) {
        // From here on m_currentPrecent is the ratio within the span, no longer the progress of
        // the pass.
        m_currentPrecent = updateFrameData(m_currentPrecent, true);
    } else if (m_currentPrecent < 1) {
        m_currentPrecent = std::sin(m_currentPrecent * kPi / 2);
    }

    if (m_frameTweenEasing != kNoEasing) {
        m_tweenData = tweenNodeTo(m_currentPrecent);
    } else if (m_pendingKeyFrame) {
        m_tweenData = tweenNodeTo(0);
    }
    if (m_pendingKeyFrame) applyKeyFrame(*std::exchange(m_pendingKeyFrame, nullptr));
}

void Tween::enterNextPhase() {
    switch (m_phase) {
        case Phase::BlendToSingleFrame:
            m_pendingKeyFrame = m_nextKeyFrame;
            complete();
            break;
        case Phase::Once: complete(); break;
        case Phase::BlendToOnce:
            if (beginSinglePass() >= 1) complete();
            break;
        case Phase::BlendToLoop:
            beginLooping();
            m_currentPrecent = m_keys->delay == 0 ? 0 : 1 - m_keys->delay;
            m_currentFrame = m_currentPrecent * static_cast<float>(m_rawDuration);
            // Finding the lagging pose in play may have moved the walk on, so it starts again at
            // the first key.
            rewind();
            break;
        case Phase::Looping:
            beginNextPass();
            rewind();
            break;
    }
}

void Tween::rewind() {
    m_totalDuration = 0;
    m_betweenDuration = 0;
    m_frameIndex = 0;
}

float Tween::updateFrameData(float progress, bool applyKeys) {
    const float played = static_cast<float>(m_duration) * progress;
    if (played >= static_cast<float>(m_totalDuration) ||
        played < static_cast<float>(m_totalDuration - m_betweenDuration)) {
        advanceSpan(played, applyKeys);
    }
    if (m_betweenDuration == 0) return 0;

    // For a span from frame 4 to 10 with 7 frames played, this is 1 - 3/6 = 0.5.
    const float ratio = 1 - (static_cast<float>(m_totalDuration) - played) / static_cast<float>(m_betweenDuration);
    if (m_frameTweenEasing == kNoEasing) return ratio;
    return getEaseValue(ratio, m_tweenEasing == kNoEasing ? m_frameTweenEasing : static_cast<float>(m_tweenEasing));
}

void Tween::advanceSpan(float played, bool applyKeys) {
    const std::vector<FrameData>& frames = m_keys->frames;
    const FrameData* start = nullptr;
    // At least one key needs a positive duration, or this loop would not end.
    do {
        start = &frames[m_frameIndex];
        m_betweenDuration = start->duration;
        m_totalDuration += start->duration;
        m_frameIndex = (m_frameIndex + 1) % frames.size();
    } while (played >= static_cast<float>(m_totalDuration));

    // Nothing follows the last key of a single pass, so its span runs from the key to itself and
    // holds the pose.
    const bool restsOnLastKey = m_phase == Phase::Once && m_frameIndex == 0;
    const FrameData* end = restsOnLastKey ? start : &frames[m_frameIndex];
    m_frameTweenEasing = start->tweenEasing;
    if (applyKeys) {
        m_pendingKeyFrame = m_nextKeyFrame;
        if (!restsOnLastKey) m_nextKeyFrame = end;
    }
    setBetween(*start, isShown(*start), *end, isShown(*end));
}

// A hidden key's pose is ignored: the bone stands still in the pose of the shown end. If both ends
// are hidden, the previous values stay.
void Tween::setBetween(const Node& from, bool fromShown, const Node& to, bool toShown) {
    if (fromShown && toShown) {
        m_from = from;
        m_between.subtract(from, to);
    } else if (fromShown || toShown) {
        m_from = fromShown ? from : to;
        m_between.subtract(Node(), Node());
    }
}

Node Tween::tweenNodeTo(float ratio) const {
    if (!m_interpolates) ratio = 0;
    return {.x = m_from.x + ratio * m_between.x,
            .y = m_from.y + ratio * m_between.y,
            .skewX = m_from.skewX + ratio * m_between.skewX,
            .skewY = m_from.skewY + ratio * m_between.skewY,
            .scaleX = m_from.scaleX + ratio * m_between.scaleX,
            .scaleY = m_from.scaleY + ratio * m_between.scaleY,
            .alpha = blendChannel(m_from.alpha, m_between.alpha, ratio),
            .red = blendChannel(m_from.red, m_between.red, ratio),
            .green = blendChannel(m_from.green, m_between.green, ratio),
            .blue = blendChannel(m_from.blue, m_between.blue, ratio)};
}

void Tween::applyKeyFrame(const FrameData& key) {
    // A key that leads to a hidden one hides the bone already.
    m_bone.changeDisplayByIndex(isShown(*m_nextKeyFrame) ? key.displayIndex : kNoDisplay);
    m_bone.setZOrder(key.zOrder);
    if (Armature* nested = m_bone.getChildArmature(); nested && !key.movement.empty()) {
        nested->getAnimation().play(key.movement);
    }
}

// Each curve leaves 0 and 1 in place. An easing of 0.5 at value 0.5 gives about 0.604, halfway
// between 0.5 and 0.707. std::lerp does not clamp, so an easing above 2 or below -1 can lead
// outside 0 to 1.
float Tween::getEaseValue(float value, float easing) {
    if (easing > 1) return std::lerp(value, (1 - std::cos(value * kPi)) / 2, easing - 1);
    if (easing > 0) return std::lerp(value, std::sin(value * kPi / 2), easing);
    if (easing < 0) return std::lerp(value, 1 - std::cos(value * kPi / 2), -easing);
    return value;
}

}  // namespace kavo::VORA::VOArmature
