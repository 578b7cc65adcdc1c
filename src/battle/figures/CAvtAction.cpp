/*
 * Builds a trigger tile as a board object and plays its trigger, whose sound is heard even when no
 * effect is attached.
 */
#include "battle/figures/CAvtAction.h"

#include "armature/CEffect.h"
#include "ui/auto_play_audio.h"

namespace kavo {

Ref<CAvtAction> CAvtAction::create(std::uint32_t id, float scale) {
    return make<CAvtAction>(id, FigureKind::BoardObject, scale);
}

void CAvtAction::playTriggerEffect() {
    if (triggerEffect) {
        triggerEffect->setVisible(true);
        triggerEffect->play("hurt_effect", kOnce);
    }
    playSound("music/magic_hurt.mp3");
}

}  // namespace kavo
