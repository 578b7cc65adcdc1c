/*
 * Builds the paths and the starting state of two kinds of effect, and pairs showing with playing,
 * since playback alone leaves an effect hidden. Both factories return it hidden, to wait for one
 * of the show methods.
 */
#include "armature/CEffect.h"

#include <algorithm>

namespace kavo {
namespace {

constexpr int kEffectZOrder = 2;

// These show solid things, which must cover what is behind them.
constexpr std::string_view kSolidEffects[] = {
    "s_norworldbossready_eft",
    "s_bnorworldbossready_eft",
    "bingdong_eft",
    "jingji_eft",
    "jushi_eft",
    "skill_90156_c1",
    "map_effct3_qizi",
    "map_effct3_fuwen1",
    "map_effct4_boat",
    "map_effct4_guangdian1",
    "map_effct4_guangdian3",
    "map_effct4_yanjiang",
};

}  // namespace

Ref<CEffect> CEffect::create(std::string_view name) {
    Ref<CEffect> effect = makeRef<CEffect>();
    effect->createEffect(name, "anims/" + std::string(name));
    effect->setVisible(false);
    return effect;
}

Ref<CEffect> CEffect::read(std::string_view name) {
    if (name.empty()) return nullptr;

    const std::string folder(name);
    Ref<CEffect> effect = makeRef<CEffect>();
    // For "jushi_eft" the armature is "jushi_eft_normal" and the file base
    // "effects/jushi_eft/jushi_eft".
    effect->createEffect(folder + "_normal", "effects/" + folder + '/' + folder);
    effect->setZOrder(kEffectZOrder);
    effect->setVisible(false);
    // The whole name must match; an effect that is not listed adds its light.
    if (std::ranges::count(kSolidEffects, name) == 0) effect->setAlphaBlend();
    return effect;
}

void CEffect::showOnce() {
    setVisible(true);
    play();
}

void CEffect::showLooping() {
    setVisible(true);
    playloop();
}

void CEffect::showOnce(std::string_view movement) {
    // The effect becomes visible even if it lacks the movement.
    setVisible(true);
    play(movement, kOnce);
}

void CEffect::showLooping(std::string_view movement) {
    setVisible(true);
    play(movement, kLoop);
}

}  // namespace kavo
