/*
 * Follows a finger, the player's or auto battle's, as it strings combat cards into a line, and
 * previews what the line would do. Begin, refresh and end calls form one touch: cards join or
 * leave m_line, each change updates the AP preview, the heroes' ready levels and the life bars,
 * and the release confirms or cancels. After a confirmation the line stays filled while its cards
 * explode, until CardBoard empties it with takeUsedSlots.
 */
#include "battle/board/CardLines.h"

#include "actions/Action.h"
#include "armature/CEffect.h"
#include "battle/board/AutoBattle.h"
#include "battle/board/CardBoard.h"
#include "battle/board/ComboDisplay.h"
#include "battle/display/Gauges.h"
#include "battle/display/LifeBars.h"
#include "battle/fight/HeroAttacks.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtEffect.h"
#include "battle/figures/CAvtPlayer.h"
#include "render/Sprite.h"
#include "ui/auto_play_audio.h"

namespace kavo {
namespace {

constexpr std::string_view kAddSound = "music/atk_clic_on.mp3";
constexpr std::string_view kTakeBackSound = "music/atk_cancel.mp3";

// A hero winds up with its first card on the line and stands down without any.
void setReadyLevel(const Hero& hero, unsigned level) {
    // Read before the new level is set, so effects run just on the change between none and some: 0
    // to 1 starts them, 1 to 2 does not.
    const bool wasReady = hero.figure->readyLevel != 0;
    hero.figure->setReadyLevel(level);
    if (!wasReady && level != 0) {
        hero.effects->playReadyEffect();
        hero.effects->playAttackReadyEffect();
    } else if (wasReady && level == 0) {
        hero.effects->stopAttackReadyEffect();
    }
}

void hideAndStop(CEffect& effect) {
    effect.setVisible(false);
    effect.stop();
}

}  // namespace

void CardLines::build() {
    CardBoard& board = part<CardBoard>();
    m_line.emplace(board.hand());
    m_pCardLinkPreview =
        addLinkMarkers(layer(BattleLayer::Previews), g_CardLinePreviewFileName, {48, 617, 143, 130}, 120);
    for (Sprite* marker : m_pCardLinkPreview) marker->setOpacity(CardBoard::kHalfOpacity);
    m_links.build(layer(BattleLayer::Previews));
    m_pCardSelectEffect = board.addSlotEffects("kapaixuanze_eft");
    m_pCardActiveEffect = board.addSlotEffects("kapaijuqi_eft");
}

void CardLines::onAnimEvent(CAnim& anim, std::string_view type, std::string_view) {
    if (!CAnim::isComplete(type) || state().m_nCardStep != CardStep::CombatForm) return;
    for (const int slot : m_line->slots()) {
        // The loop follows when the selection effect ends; a card taken back in the meantime is no
        // longer among the slots and gets none.
        if (&anim == m_pCardSelectEffect[slot]) m_pCardActiveEffect[slot]->showLooping();
    }
}

void CardLines::trigger_combatCardActiveBegin(Point point, bool autoLine) {
    if (!takesCardTouch(autoLine)) return;
    const int slot = part<CardBoard>().combatCardAt(point);
    if (slot == kNoSlot || hasLine()) return;

    // Remembers who began the line, for cancelTouch and for the auto battle switch, which is
    // refused during an automatic line.
    m_bAutoLineActive = autoLine;
    part<CardBoard>().combatCard(slot).runAction(throb());
    addCard(slot);
    previewHeal();
}

void CardLines::refresh_combatCardActive(Point point, bool autoLine) {
    if (!takesCardTouch(autoLine) || !hasLine()) return;
    const int slot = part<CardBoard>().combatCardAt(point);
    if (screen().check_combatCard_Available(slot)) {
        addCard(slot);
    } else if (check_combatCard_Cancel(slot)) {
        removeLastCard();
    }
    previewHeal();
    part<Gauges>().refresh_playerAP(state().m_nAPPreview);
    m_links.layOut(*m_line, part<CardBoard>(), point, g_TouchAvailableRect.contains(point));
}

void CardLines::trigger_combatCardActiveEnd(Point point, bool autoLine) {
    if (!takesCardTouch(autoLine) || !hasLine()) return;
    bool confirms = g_TouchAvailableRect.contains(point);
    screen().tutorial_touchAvailable(confirms);
    screen().force_touchAvailable(confirms);
    if (confirms) {
        screen().trigger_combatCardActiveConfirm();
    } else {
        screen().trigger_combatCardActiveCancel();
    }
    finishTouch();
}

void CardLines::cancelTouch(bool autoLine) {
    // A confirmed line still has its cards while they explode, so the card step is checked too.
    // The owner must match, so that cancelling a player's touch leaves a line of auto battle
    // alone.
    if (!hasLine() || state().m_nCardStep != CardStep::CombatForm || autoLine != m_bAutoLineActive) return;
    screen().trigger_combatCardActiveCancel();
    finishTouch();
}

void CardLines::finishTouch() {
    m_links.clear_cardLineStatus();
    clear_combatCardEffectActiveLoop();
    m_bAutoLineActive = false;
}

void CardLines::clear_combatCardEffectActiveLoop() {
    for (CEffect* effect : m_pCardActiveEffect) hideAndStop(*effect);
}

bool CardLines::check_combatCard_Available(int slot) const {
    return m_line->canExtend(slot, state().m_nAPPreview);
}

void CardLines::addCard(int slot) {
    playSound(kAddSound);
    m_pCardSelectEffect[slot]->showOnce();
    part<CardBoard>().setCombatCardLook(slot, CardLook::Selected);
    m_line->push(slot);
    if (m_line->size() == 1) {
        m_links.startLine();
    } else {
        m_links.addLink();
        // The new card is already pushed, so size - 2 is the position of the one before it: 1 in a
        // line of three.
        if (m_line->changesType(m_line->size() - 2)) part<Gauges>().showAPSub(1);
    }
    previewLine();
}

void CardLines::removeLastCard() {
    playSound(kTakeBackSound);
    part<AutoBattle>().OffAutoBattle();
    const int slot = m_line->pop();
    m_links.removeLink();
    stopThrob(slot);
    hideAndStop(*m_pCardActiveEffect[slot]);
    // Switching auto battle off has given every card its normal look, the kept ones too; only the pulse and the
    // links still mark them.
    part<CardBoard>().setCombatCardLook(slot, CardLook::Normal);
    // The AP regained may make links usable again, and the refresh in previewLine can hide markers
    // but not show them.
    show_combatCardLinePreview(true);
    previewLine();
}

void CardLines::previewLine() {
    // Set first, because the link preview reads it. With 5 AP and a line costing 2 it becomes 3,
    // while m_nAP stays 5.
    state().m_nAPPreview = state().m_nAP - m_line->cost();
    readyHeroes();
    part<LifeBars>().refresh_enemyLifeBar_Preview(m_line->types());
    refresh_combatCardLinePreview();
}

void CardLines::readyHeroes() {
    // A hero's job number doubles as a card type, so two cards of that type give level 2 and none
    // gives 0.
    for (const Hero& hero : part<Heroes>().all()) {
        setReadyLevel(hero, static_cast<unsigned>(m_line->count(static_cast<int>(hero.figure->job))));
    }
    part<ComboDisplay>().refresh_playerSkillLevel();
}

void CardLines::previewHeal() {
    part<LifeBars>().refresh_playerLifeBar(part<Damage>().calcHeal(m_line->types()), true);
}

void CardLines::trigger_combatCardActiveConfirm() {
    playSound(kPlayCardSound);
    screen().change_combatStep(CombatStep::Acting);
    // The attack and the explosion both read the line, so it is not cleared here. The card step
    // must become Exploding as well, or the callback at the end of the explosion would return
    // early and deal nothing.
    part<HeroAttacks>().attackWithLine(m_line->types());
    part<ComboDisplay>().hide();
    screen().disable_combatCard();
    part<CardBoard>().runaction_combatCardBoomBegin();
    screen().change_cardStep(CardStep::Exploding);
}

void CardLines::trigger_combatCardActiveCancel() {
    playSound(kTakeBackSound);
    // readyHeroes and previewHeal read m_line, so the clearing comes before them.
    screen().clear_combatCardActive();
    readyHeroes();
    previewHeal();
    state().m_nAPPreview = state().m_nAP;
    part<Gauges>().refresh_playerAP(state().m_nAP);
    part<LifeBars>().refresh_enemyLifeBar_Normal();
    show_combatCardLinePreview(true);
    refresh_combatCardLinePreview();
}

void CardLines::clear_combatCardActive() {
    takeUsedSlots();
    part<CardBoard>().enable_combatCard();
}

SlotMask CardLines::takeUsedSlots() {
    // The mask has to be taken before the loop pops the line empty.
    const SlotMask used = m_line->mask();
    while (hasLine()) stopThrob(m_line->pop());
    return used;
}

void CardLines::stopThrob(int slot) {
    Sprite& face = part<CardBoard>().combatCard(slot);
    face.stopAllActions();
    // A throb stopped midway would leave the card at an odd size.
    face.setScale(1);
}

void CardLines::pulseLine() {
    const CardBoard& board = part<CardBoard>();
    for (const int slot : m_line->slots()) {
        // The first card alone runs the throb; the others copy its scale to pulse in step. With an
        // empty line the loop body is not entered, so front() is not called on nothing.
        board.combatCard(slot).setScale(board.combatCard(m_line->slots().front()).getScale());
    }
}

void CardLines::show_combatCardLinePreview(bool on) {
    for (Sprite* marker : m_pCardLinkPreview) marker->setVisible(on);
}

void CardLines::refresh_combatCardLinePreview() {
    for (int link = 0; link < kCardLinkCount; ++link) {
        if (!m_line->canUse(kCardLinks[link], state().m_nAPPreview)) m_pCardLinkPreview[link]->setVisible(false);
    }
}

}  // namespace kavo
