/*
 * Hands each phase of a touch down a chain of claims: world boss, opening battle, outcome, and
 * then normal play, where the auto battle button comes first, followed by boss talk, an open menu,
 * the road or the fight. Nothing is remembered here between phases, so each one is routed by the
 * battle's state at that moment, and one touch can begin and end with different components.
 */
#include "battle/TouchRouting.h"

#include "battle/board/AutoBattle.h"
#include "battle/board/CardLines.h"
#include "battle/board/MoveCards.h"
#include "battle/fight/SkillPanels.h"
#include "battle/outcome/OptionsPanel.h"
#include "battle/outcome/Outcome.h"
#include "battle/road/RoadHud.h"
#include "battle/story/BossTalk.h"
#include "battle/story/OpeningBattle.h"
#include "battle/worldboss/WorldBoss.h"

namespace kavo {
namespace {

void touchOnRoad(CLayerCombat& screen, Point point, TouchPhase phase) {
    screen.part<OptionsPanel>().trigger_optionButtonTouched(point, phase);
    MoveCards& cards = screen.part<MoveCards>();
    switch (phase) {
        case TouchPhase::Began: cards.trigger_moveCardTouchBegin(point, false); break;
        case TouchPhase::Moved: cards.refresh_moveCardTouch(point, false); break;
        case TouchPhase::Ended: screen.trigger_moveCardTouchEnd(point, false); break;
    }
}

void touchInFight(CLayerCombat& screen, Point point, TouchPhase phase) {
    CardLines& lines = screen.part<CardLines>();
    SkillPanels& skills = screen.part<SkillPanels>();
    // While a line is being drawn, Moved and Ended skip the buttons, so a finger crossing a hero
    // icon or an option does not set it off.
    if (phase == TouchPhase::Began || !lines.hasLine()) {
        screen.part<RoadHud>().touchInFight(point, phase);
        screen.part<OptionsPanel>().trigger_optionButtonTouched(point, phase);
        skills.touchHeroIcons(point, phase);
    }

    // Asked after the icons have had the touch, so a panel they open gets this same phase.
    if (skills.isPanelOpen()) {
        skills.trigger_magicUITouched(point, phase);
    } else if (phase == TouchPhase::Began) {
        screen.trigger_combatCardActiveBegin(point, false);
    } else if (lines.hasLine() && phase == TouchPhase::Moved) {
        // The false marks a player's touch, which CardLines drops while auto battle is switched
        // on.
        lines.refresh_combatCardActive(point, false);
    } else if (lines.hasLine()) {
        lines.trigger_combatCardActiveEnd(point, false);
    }
}

void touchInPlay(CLayerCombat& screen, Point point, TouchPhase phase) {
    const BattleState& state = screen.state();
    AutoBattle& autoBattle = screen.part<AutoBattle>();
    autoBattle.trigger_autoBattleTouched(point, phase);
    // Read after the button has had the touch, so the one that switches auto battle on stops here.
    if (autoBattle.isOn()) return;

    if (state.awaitsLine() && screen.part<BossTalk>().isShown()) {
        screen.part<BossTalk>().trigger_talkContinueTipTouched(point, phase);
    } else if (state.m_bMenuOpen) {
        // Outside the two input states only the death panel reacts.
        screen.part<OptionsPanel>().touchOpenPanel(point, phase);
    } else if (state.awaitsMove()) {
        touchOnRoad(screen, point, phase);
    } else if (state.awaitsLine()) {
        touchInFight(screen, point, phase);
    }
}

}  // namespace

void routeTouch(CLayerCombat& screen, Point point, TouchPhase phase) {
    Outcome& outcome = screen.part<Outcome>();
    if (phase == TouchPhase::Ended && outcome.isGameEnding()) return;

    if (screen.state().m_bWorldBoss) {
        screen.part<WorldBoss>().touch(point, phase);
    } else if (screen.state().m_bOpenCG) {
        if (phase == TouchPhase::Ended) screen.part<OpeningBattle>().trigger_leaveOpenCGTouched(point, phase);
    } else if (outcome.takesTouches()) {
        // The failure panel is up, or the win has been reported.
        outcome.touch(point, phase);
    } else {
        touchInPlay(screen, point, phase);
    }
}

}  // namespace kavo
