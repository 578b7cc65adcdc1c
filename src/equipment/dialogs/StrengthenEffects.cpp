/*
 * Plays a hammer blow and, once it completes, the sound, flash and caption that suit the levels
 * gained. The level count is stored when the blow starts, because the second half runs later, from
 * the completion report. `addTo` must come first, since it creates the effects that the other
 * methods use through plain pointers.
 */
#include "equipment/dialogs/StrengthenEffects.h"

#include "armature/CEffect.h"
#include "core/data/tables/FindRow.h"
#include "ui/ILayer.h"
#include "ui/auto_play_audio.h"

namespace kavo {
namespace {

constexpr int kEffectZ = 21;

struct SuccessLook {
    std::string_view sound;
    std::string_view flash;
    std::string_view caption;
    Point at;
};

constexpr std::array<SuccessLook, 3> kLooks{{
    {sound::kSuccess, "putong1_eft", "chenggong1_eft", {250, 530}},
    {"music/dachenggong.mp3", "kunnan1_eft", "dachenggong1_eft", {247, 530}},
    {"music/chaochenggong.mp3", "lingquchenggong_eft", "chaochenggong1_eft", {255, 530}},
}};

// Gains of 0 and 1 give grade 0, 2 to 4 give 1, and 5 or more give 2. The result indexes both
// `kLooks` and `m_successes`.
std::size_t gradeOf(unsigned levelsGained) {
    if (levelsGained >= 5) return 2;
    return levelsGained >= 2 ? 1 : 0;
}

void playOnce(CEffect& effect, std::string_view movement) {
    effect.setVisible(true);
    effect.play(movement, CAnim::kOnce);
}

}  // namespace

void StrengthenEffects::addTo(ILayer& screen) {
    m_hammer = screen.addEffect("qianghua", {.at = {250, 600}, .z = kEffectZ});
    for (std::size_t grade = 0; grade < kLooks.size(); ++grade) {
        const SuccessLook& look = kLooks[grade];
        m_successes[grade] = {screen.addEffect(look.flash, {.at = look.at, .z = kEffectZ, .additive = true}),
                              screen.addEffect(look.caption, {.at = look.at, .z = kEffectZ})};
    }
}

void StrengthenEffects::showHammerEffect(unsigned levelsGained) {
    m_levelsGained = levelsGained;
    playSound("music/mining.mp3");
    playOnce(*m_hammer, "qianghua_eft");
}

// Chenggong: success.
void StrengthenEffects::showchenggongeft() {
    if (m_levelsGained == 0) return;
    // A success of another grade may still be playing, so every grade is hidden before one is
    // shown.
    for (const Success& success : m_successes) {
        success.flash->setVisible(false);
        success.caption->setVisible(false);
    }
    const std::size_t grade = gradeOf(m_levelsGained);
    playSound(kLooks[grade].sound);
    playOnce(*m_successes[grade].flash, kLooks[grade].flash);
    playOnce(*m_successes[grade].caption, kLooks[grade].caption);
}

bool StrengthenEffects::onComplete(CAnim& anim) {
    anim.setVisible(false);
    if (&anim == m_hammer) showchenggongeft();
    // The flash is hidden on completion too, but only a caption counts as the end.
    return findRow(m_successes, [&](const Success& success) { return success.caption == &anim; }) != nullptr;
}

}  // namespace kavo
