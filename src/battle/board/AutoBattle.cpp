/*
 * Plays the battle by calling the card handlers with the positions of chosen cards. Each update
 * first checks whether auto battle must be suspended, then tick waits out a pause and takes one
 * turn: a step of boss talk, a move card or the start of a card line, which dragLine draws and
 * releases over several frames. g_AutoBattle holds the player's switch and m_bAutoBattle its copy
 * for this battle, which can be off while the switch is on. m_bAutoWait blocks the next turn until
 * it is cleared.
 */
#include "battle/board/AutoBattle.h"

#include "armature/CEffect.h"
#include "battle/TouchButton.h"
#include "battle/board/CardBoard.h"
#include "battle/board/CardLines.h"
#include "battle/board/LineAdvice.h"
#include "battle/board/rules/BestLine.h"
#include "battle/fight/Damage.h"
#include "battle/fight/SkillPanels.h"
#include "battle/story/BossTalk.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {
namespace {

constexpr double kPauseBeforeAction = 0.7;
constexpr float kPauseBeforeRelease = 0.5f;

}  // namespace

void AutoBattle::build() {
    constexpr Point kPosition = GetScreenPos(18, 93, 95, 37);
    Node& buttons = layer(BattleLayer::AutoButton);
    m_button = addSprite(buttons, "combat/worldboss/social_zidongzhandou.png", {.at = kPosition});
    m_onPicture = addSprite(buttons, "combat/worldboss/social_zidongzhandou1.png", {.at = kPosition});
    m_onEffect =
        screen().loopEffect("zidonganniu_eft", {.at = kPosition, .z = static_cast<int>(BattleLayer::AutoButton)});
    RefreshAutoBattle();
    // Comes after the refresh, which may show the button again.
    if (state().isStaged()) HideAutoBattleCaseBoss();
}

void AutoBattle::trigger_autoBattleTouched(Point point, TouchPhase phase) {
    if (phase != TouchPhase::Ended || !isTouchOn(m_button, point)) return;
    playSound(sound::kConfirm);
    SetAutoBattle();
    screen().tutorialAutoBattleCheck();
}

void AutoBattle::SetAutoBattle() {
    // A line that auto battle is drawing must end first; until then the switch stays as it is.
    if (part<CardLines>().isAutoLineActive()) return;
    // A finger that lifts here may have come from the cards, and its release will not reach them.
    screen().touchesCancelled(m_button->getPosition());
    g_AutoBattle = !g_AutoBattle;
    RefreshAutoBattle();
}

void AutoBattle::RefreshAutoBattle() {
    if (g_nCombatMapID == kFirstTutorialMap) {
        g_AutoBattle = false;
    } else {
        m_button->setVisible(true);
    }
    m_bAutoBattle = g_AutoBattle;
    ChangeAutoState(m_bAutoBattle);
}

void AutoBattle::ChangeAutoState(bool on) {
    m_onPicture->setVisible(on);
    m_onEffect->setVisible(on);
    if (!on) return;
    // A wait left from an earlier automatic turn would keep tick from arming, so it is lifted when
    // the battle is waiting for input.
    if (state().awaitsMove() || state().awaitsLine()) state().m_bAutoWait = false;
    if (part<SkillPanels>().isPanelOpen()) part<SkillPanels>().closePanel();
}

// CardLines::removeLastCard calls this whether or not auto battle is on, and both steps are set
// each time.
void AutoBattle::OffAutoBattle() {
    g_AutoBattle = false;
    RefreshAutoBattle();
    screen().change_combatStep(CombatStep::Fight);
    screen().change_cardStep(CardStep::CombatForm);
}

void AutoBattle::HideAutoBattleCaseBoss() {
    suspend();
    ChangeAutoState(false);
    m_button->setVisible(false);
}

void AutoBattle::update(float dt) {
    if (g_nCombatMapID <= kFirstTutorialMap || state().life.hp <= 0 || state().m_bPartyDead) suspend();
    tick(dt);
    dragLine(dt);
}

// One call arms the pause with the timer at 0, later ones count it. With dt 0.25 the timer reads
// 0.25, 0.5 and 0.75, so the turn falls on the third call after arming. The code then decides
// whether to arm again, from the step as the turn left it.
void AutoBattle::tick(float dt) {
    // A pause that was running when auto battle went off must not end in one more action.
    if (m_bAutoTick && m_bAutoBattle) {
        m_fAutoTimer += dt;
        if (m_fAutoTimer <= kPauseBeforeAction) return;
        takeTurn();
    }
    const CombatStep step = state().m_nCombatStep;
    m_fAutoTimer = 0;
    m_bAutoTick = m_bAutoBattle && state().m_nAP > 0 && !state().m_bAutoWait &&
                  (step == CombatStep::Road || step == CombatStep::Fight);
}

void AutoBattle::takeTurn() {
    if (BossTalk& talk = part<BossTalk>(); talk.isShown()) {
        playSound(sound::kConfirm);
        talk.refresh_bossTalk();
    } else if (state().m_nCombatStep == CombatStep::Road) {
        AutoBattleMove();
    } else {
        AutoCombat();
    }
}

void AutoBattle::AutoBattleMove() {
    if (state().m_nCombatStep == CombatStep::Road)
        screen().trigger_moveCardTouchEnd(combatCardPosition(AutoPickMoveCardByRule()), true);
    state().m_bAutoWait = true;
}

int AutoBattle::AutoPickMoveCardByRule() const {
    PerJob<unsigned> battlePoints{};
    for (int job = 0; job < kFightingJobs; ++job) battlePoints[job] = GetBattlePointByJob(job);
    return cheapestMoveCard(part<CardBoard>().hand(), battlePoints, NeedAddHP(state().life));
}

void AutoBattle::AutoCombat() {
    if (state().m_nCombatStep == CombatStep::Fight) {
        CalcBattleRule();
        screen().trigger_combatCardActiveBegin(combatCardPosition(m_vAutoLine.front()), true);
        m_drag = Drag::Drawing;
        m_nAutoDragIndex = 0;
        m_fAutoDragTimer = 0;
    }
    state().m_bAutoWait = true;
}

void AutoBattle::CalcBattleRule() {
    m_vAutoLine = CalcMaxHurtbyAtk(screen(), NeedAddHP(state().life));
    // AutoCombat and dragLine take front() and back() of this line, so an empty result is
    // replaced.
    if (m_vAutoLine.empty()) m_vAutoLine = fallbackLine(part<CardBoard>().hand());
}

// Visits one slot per update, the first in the same update as the press. A line of three slots is
// drawn in three updates; the finger then rests until the timer passes 0.5 seconds and lifts on
// the last card. The switch is not asked here, so turning it off does not stop the drag.
void AutoBattle::dragLine(float dt) {
    if (m_drag == Drag::None) return;
    if (state().m_bPartyDead) {
        m_drag = Drag::None;
        part<CardLines>().cancelTouch(true);
    } else if (m_drag == Drag::Drawing) {
        if (VirtualTouchMove()) m_drag = Drag::Resting;
    } else if ((m_fAutoDragTimer += dt) > kPauseBeforeRelease) {
        m_drag = Drag::None;
        part<CardLines>().trigger_combatCardActiveEnd(combatCardPosition(m_vAutoLine.back()), true);
    }
}

bool AutoBattle::VirtualTouchMove() {
    part<CardLines>().refresh_combatCardActive(combatCardPosition(m_vAutoLine[m_nAutoDragIndex]), true);
    return ++m_nAutoDragIndex == m_vAutoLine.size();
}

Point AutoBattle::combatCardPosition(int slot) const {
    return part<CardBoard>().combatCard(slot).getPosition();
}

}  // namespace kavo
