/*
 * Plays a claim's two effects together with a sound, and hides each one when its own animation
 * completes. build must come before play, which uses the effect pointers without a check.
 */
#include "shop/rewards/SuccessEffects.h"

#include "armature/CEffect.h"
#include "ui/ILayer.h"
#include "ui/auto_play_audio.h"

namespace kavo {

void SuccessEffects::build(ILayer& screen) {
    constexpr int kZ = 99999;
    m_effects = {screen.addEffect("lingquchenggong_eft", {.at = {240, 400}, .z = kZ, .additive = true}),
                 screen.addEffect("lingquchenggong1_eft", {.at = {250, 420}, .z = kZ})};
}

void SuccessEffects::play() {
    for (CEffect* effect : m_effects) effect->showOnce();
    playSound(sound::kSuccess);
}

void SuccessEffects::hideWhenComplete(const CAnim* anim, std::string_view eventType) {
    for (CEffect* effect : m_effects) {
        // The animation is compared by address, so a screen can pass on the events of its other
        // animations too.
        if (effect == anim && CAnim::isComplete(eventType)) effect->setVisible(false);
    }
}

}  // namespace kavo
