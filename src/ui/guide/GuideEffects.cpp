/*
 * Plays the animations that decorate a guide step. The effects are created once on the overlay,
 * which holds the references, while this class keeps plain pointers to them. `play` turns a kind
 * into an effect and a movement, and some kinds also move the make-believe finger in the battle.
 * The card turn repeats through `onMovementEvent`, so the overlay has to forward its animation
 * events.
 */
#include "ui/guide/GuideEffects.h"

#include "armature/CEffect.h"
#include "core/CSingleton.h"
#include "input/TouchDispatcher.h"
#include "ui/ILayer.h"
#include "ui/guide/CCombatTutorialMgr.h"

namespace kavo {
namespace {

constexpr int kEffectZ = 9;
constexpr std::string_view kBeckon = "kaiqichenggong_eft";
constexpr std::string_view kTurn = "turn1";
constexpr float kTurnPause = 3;
constexpr Point kActionPointGauge{26, 260};

void show(CEffect* effect, std::string_view movement, int loop = CAnim::kOnce) {
    effect->setVisible(true);
    effect->play(movement, loop);
}

void moveFingerInBattle(Point point) {
    CSingleton<CCombatTutorialMgr>::getMe()->touchesMoved(point);
}

}  // namespace

GuideEffects::GuideEffects(ILayer& overlay)
    : m_overlay(overlay),
      m_arrow(overlay.addEffect("system_help_arrow", {.z = kEffectZ})),
      m_cardTurn(overlay.addEffect("kapaizhuanhuan", {.at = {275, 500}, .z = kEffectZ})),
      m_apGained(overlay.addEffect("apadd_eft", {.z = kEffectZ})),
      m_apSpent(overlay.addEffect("apjian_eft", {.z = kEffectZ})),
      m_apCast(overlay.addEffect("apshifang_eft", {.z = kEffectZ})),
      m_cancelPath(overlay.addEffect("quxiaolujing_eft", {.z = kEffectZ})),
      m_hand(overlay.addEffect("xiaoshouzi", {.z = kEffectZ})),
      m_tapSign(overlay.addEffect("fumojixu", {.z = 20})) {
    m_arrow->play("move1", CAnim::kLoop);
    // Starts the turning at once, so `CardTurn` later has just to make the effect visible.
    m_cardTurn->play(kTurn, CAnim::kOnce);
}

void GuideEffects::hideAll() {
    // Changes visibility and nothing else: the pending repeat of the card turn stays scheduled.
    for (const Ref<CAnim>& effect : m_overlay.anims()) effect->setVisible(false);
}

void GuideEffects::play(GuideEffect kind, Point at) {
    using enum GuideEffect;
    // Done for every kind, though the arrow kinds alone show it: a point at (100, 200) puts the
    // arrow at (107, 175).
    m_arrow->setPosition(at + Point(7, -25));
    switch (kind) {
        case Arrow:
        case ArrowToo: show(m_arrow, "move2", CAnim::kLoop); break;
        case ArrowOtherWay: show(m_arrow, "move3", CAnim::kLoop); break;
        case CardTurn: m_cardTurn->setVisible(true); break;
        case CardGesture: break;  // a layer of its own, and no effect
        case ApSpentStart:
            show(m_apSpent, "2");
            showHand(kActionPointGauge);
            break;
        case ApSpentEnd: show(m_apSpent, "3"); break;
        case ApGainedStart:
            show(m_apGained, "2");
            showHand(kActionPointGauge);
            break;
        case ApGainedEnd: show(m_apGained, "3"); break;
        case ApCastStart: show(m_apCast, "2"); break;
        case ApCastEnd: show(m_apCast, "3"); break;
        case CancelPathStart:
            show(m_cancelPath, "1");
            // The battle keeps this finger position until `CancelPathEnd` moves it outside, so the
            // two kinds belong together.
            moveFingerInBattle({80, 174});
            break;
        case CancelPathMiddle: show(m_cancelPath, "2"); break;
        case CancelPathEnd:
            show(m_cancelPath, "3");
            moveFingerInBattle(TouchDispatcher::kOutside);
            break;
        case HandAtBoss: showHand({346, 382}); break;
        case HandAtCards: showHand({212, 220}); break;
    }
}

void GuideEffects::onMovementEvent(const CAnim* anim, std::string_view type, std::string_view movementId) {
    // Without the check of the movement, the end of "idle" would schedule a turn too.
    if (anim != m_cardTurn || !CAnim::isComplete(type) || movementId != kTurn) return;
    m_cardTurn->play("idle", CAnim::kOnce);
    // Together with the check above this forms the loop: turn, idle, and a new turn three seconds
    // after the last one ended.
    m_overlay.scheduleOnce("turnCardAgain", kTurnPause, [this] { m_cardTurn->play(kTurn, CAnim::kOnce); });
}

void GuideEffects::showTapSign() {
    show(m_tapSign, kBeckon, CAnim::kLoop);
}

void GuideEffects::placeTapSign(Point at) {
    // Leaves visibility alone, because the sign follows the text box even while it is hidden.
    m_tapSign->setPosition(at);
}

void GuideEffects::showHand(Point at) {
    m_hand->setPosition(at);
    show(m_hand, kBeckon, CAnim::kLoop);
}

}  // namespace kavo
