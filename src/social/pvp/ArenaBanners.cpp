/*
 * Shows the banner of each round and then plays the result as a chain of movements. The effects
 * are created once, with the object, and reused. The screen has to pass its completed movements to
 * onComplete, which starts the next one and returns true when "idle" ends.
 */
#include "social/pvp/ArenaBanners.h"

#include <algorithm>

#include "armature/CEffect.h"
#include "ui/ILayer.h"
#include "ui/auto_play_audio.h"

namespace kavo {
namespace {

constexpr EffectSetup kRound{.at = {0, 800}, .z = 300};
constexpr EffectSetup kFinalRound{.at = {0, 800}, .z = 700};
constexpr EffectSetup kResult{.at = {230, 450}, .z = 300};

constexpr std::string_view kLastMovement = "idle";
constexpr std::string_view kDefeatMovement = "fightfail_eft";
constexpr std::array<std::string_view, 6> kVictoryMovements{"f1", "f2", "f3", "f4", "f5", kLastMovement};

void continueVictory(CEffect& victory, std::string_view completed) {
    const auto found = std::ranges::find(kVictoryMovements, completed);
    if (found == kVictoryMovements.end()) return;
    // There is a next entry only because onComplete returns before passing on "idle", the last
    // one.
    const std::string_view next = *std::next(found);
    victory.play(next, CAnim::kOnce);
    if (next != kLastMovement) playSound(sound::kTaskSuccess);
}

}  // namespace

ArenaBanners::ArenaBanners(ILayer& screen)
    : m_rounds{screen.addEffect("diyihuihe_eft", kRound), screen.addEffect("dierhuihe_eft", kRound),
               screen.addEffect("zuizhongjuezhan_eft", kFinalRound)},
      m_confetti(screen.addEffect("fightsuccess_eft", kResult)),
      m_victory(screen.addEffect("fightsuccess_1_eft", kResult)),
      m_defeat(screen.addEffect("fightfail_eft", kResult)) {}

void ArenaBanners::announceRound(unsigned round) {
    // Rounds count from 0: 0 and 1 have their own banners, and 2 or more show the final one.
    m_rounds[std::min<std::size_t>(round, m_rounds.size() - 1)]->showOnce();
}

void ArenaBanners::showResult(bool won) {
    if (won) m_confetti->showLooping();
    CEffect* banner = won ? m_victory : m_defeat;
    banner->setVisible(true);
    banner->play(won ? kVictoryMovements.front() : kDefeatMovement, CAnim::kOnce);
}

bool ArenaBanners::onComplete(CAnim* anim, std::string_view movement) {
    if (anim == m_confetti || std::ranges::count(m_rounds, anim) > 0) anim->setVisible(false);
    if (anim != m_victory && anim != m_defeat) return false;
    if (movement == kLastMovement) return true;

    if (anim == m_victory) {
        continueVictory(*m_victory, movement);
    } else {
        // A defeat has only two movements, its own and then "idle", whose end reports the result
        // as finished.
        m_defeat->play(kLastMovement, CAnim::kOnce);
    }
    return false;
}

}  // namespace kavo
