/*
 * Starts a movement on the player and on the tweens of the bones that have keys for it, and turns
 * the end of a pass into an event for the armature. The player and the tweens keep separate state,
 * so pausing, resuming and stopping act on both. When a pass has run out, updateHandler enters the
 * next phase and then reports the event with the movement's name.
 */
#include "armature/skeleton/Animation.h"

#include "armature/skeleton/Armature.h"

namespace kavo::VORA::VOArmature {

Animation::Animation(Armature& armature, std::shared_ptr<const AnimationData> data)
    : m_armature(armature), m_data(std::move(data)) {}

void Animation::play(std::string_view movementName, int durationTo, int durationTween, int loop, int tweenEasing) {
    const MovementData* movement = m_data->getMovment(movementName);
    if (!movement) return;

    m_movementId = movementName;
    // A loop value of 0 plays once, a positive one repeats and a negative one takes the movement's
    // own flag.
    const PlaySettings settings{
        .durationTo = durationTo == kAsAuthored ? movement->durationTo : durationTo,
        .durationTween = durationTween == kAsAuthored ? movement->durationTween : durationTween,
        .loop = loop < 0 ? movement->loop : loop > 0,
        .tweenEasing = tweenEasing == kNoEasing ? static_cast<int>(movement->tweenEasing) : tweenEasing,
    };
    ProcessBase::play(settings, movement->duration == 1);

    for (const auto& bone : m_armature.getBones()) {
        const MovementBoneData* keys = movement->getMovementBoneData(bone->getName());
        if (keys && keys->isPlayable()) {
            bone->getTween().play(*keys, settings);
        } else {
            // Without playable keys the bone is hidden, or it would keep showing its display from
            // the movement before.
            bone->changeDisplayByIndex(kNoDisplay);
            bone->getTween().stop();
        }
    }
}

void Animation::playByIndex(std::size_t index, int durationTo, int durationTween, int loop, int tweenEasing) {
    if (index < getMovementCount()) play(m_data->movNames[index], durationTo, durationTween, loop, tweenEasing);
}

void Animation::pause() {
    for (const auto& bone : m_armature.getBones()) bone->getTween().pause();
    ProcessBase::pause();
}

void Animation::resume() {
    for (const auto& bone : m_armature.getBones()) bone->getTween().resume();
    ProcessBase::resume();
}

void Animation::stop() {
    for (const auto& bone : m_armature.getBones()) bone->getTween().stop();
    ProcessBase::stop();
}

void Animation::updateHandler() {
    if (m_currentPrecent < 1) return;
    // A copy, because the receiver may start another movement.
    const std::string movementId = m_movementId;
    // The phase changes before the receiver is called, so a movement that it starts is not
    // overwritten here.
    m_armature.onMovementEvent(enterNextPhase(), movementId);
}

std::string_view Animation::enterNextPhase() {
    switch (m_phase) {
        case Phase::Looping: beginNextPass(); return kMovementLoopComplete;
        case Phase::BlendToLoop: beginLooping(); return kMovementStart;
        case Phase::BlendToOnce:
            // A blend that ends exactly on a frame skips the pass.
            if (const float progress = beginSinglePass(); progress > 0 && progress < 1) return kMovementStart;
            break;
        case Phase::Once:
        case Phase::BlendToSingleFrame: break;
    }
    // Also reached from a blend to a single pass whose progress is not strictly between 0 and 1.
    complete();
    return kMovementComplete;
}

}  // namespace kavo::VORA::VOArmature
