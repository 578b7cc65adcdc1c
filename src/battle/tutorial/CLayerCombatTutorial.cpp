/*
 * Lays a script over the battle: canMove and canCombat decide each card's look, playable cards are
 * remembered until a line is accepted or a cast ends, and tutorialPPT runs after the battle's own
 * update. Enabling cards, finishing a cast and catching the boss replace the handling of
 * CLayerCombat instead of extending it, so a derived class that calls CLayerCombat directly leaves
 * this handling out.
 */
#include "battle/tutorial/CLayerCombatTutorial.h"

#include "armature/CEffect.h"
#include "battle/BattleLayout.h"
#include "battle/board/CardBoard.h"
#include "battle/road/LootDisplay.h"
#include "battle/road/RoadEvents.h"
#include "battle/road/RoadObjects.h"
#include "render/Sprite.h"

namespace kavo {
namespace {

// The one moment at which the script lets a hero cast.
constexpr int kCastingState = 7;
constexpr int kCastingHero = 1;

CardLook lookOf(bool playable) {
    return playable ? CardLook::Normal : CardLook::Disabled;
}

}  // namespace

Ref<CLayerCombatTutorial> CLayerCombatTutorial::create() {
    return makeInitialized<CLayerCombatTutorial>();
}

bool CLayerCombatTutorial::init() {
    if (!CLayerCombat::init()) return false;
    // Out of sight, however often it is played.
    part<LootDisplay>().goldEffect().setPosition(-500, -500);
    nextState();
    return true;
}

void CLayerCombatTutorial::update(float dt) {
    CLayerCombat::update(dt);
    tutorialPPT(dt);
}

void CLayerCombatTutorial::enable_moveCard() {
    CardBoard& board = part<CardBoard>();
    for (int slot = 0; slot < kCardSlotCount; ++slot) {
        board.setMoveCardLook(slot, lookOf(canMove(slot)));
        offerCard(board.moveCard(slot), canMove(slot));
    }
}

void CLayerCombatTutorial::enable_combatCard() {
    CardBoard& board = part<CardBoard>();
    for (int slot = 0; slot < kCardSlotCount; ++slot) {
        board.setCombatCardLook(slot, lookOf(canCombat(slot)));
        offerCard(board.combatCard(slot), canCombat(slot));
    }
}

void CLayerCombatTutorial::offerCard(Node& card, bool playable) {
    card.setRotation(0);
    // The list does not own the cards. A card offered twice stands in it twice, which clearing
    // tolerates, as it just resets the scale.
    if (playable) m_shakeList.push_back(&card);
}

void CLayerCombatTutorial::clearShakeList() {
    for (Node* card : m_shakeList) card->setScale(1);
    m_shakeList.clear();
}

void CLayerCombatTutorial::clear_combatCardActive() {
    // The base clears first; the looks are then set again, so that cards the script forbids stay
    // disabled.
    CLayerCombat::clear_combatCardActive();
    for (int slot = 0; slot < kCardSlotCount; ++slot)
        part<CardBoard>().setCombatCardLook(slot, lookOf(canCombat(slot)));
}

void CLayerCombatTutorial::trigger_combatCardActiveConfirm() {
    CLayerCombat::trigger_combatCardActiveConfirm();
    nextState();
}

void CLayerCombatTutorial::skillCastFinish() {
    clearShakeList();
    nextState();
}

// The fight starts at once, without the boss's music, rating and talk.
void CLayerCombatTutorial::callback_playerCatchBoss() {
    CAvtEnemy* boss = part<RoadObjects>().currentBoss();
    // Acts only while the party is still walking, so a repeated call during the fight does not
    // start the meeting again.
    if (boss && state().m_nCombatStep == CombatStep::Walking) part<RoadEvents>().meetEnemy(*boss);
}

bool CLayerCombatTutorial::isMagicCanCast(int hero) {
    return hero == kCastingHero && m_tutorialState == kCastingState;
}

void CLayerCombatTutorial::force_touchAvailable(bool& allowed) {
    isCombatCardCorrect(allowed);
    // A refused line keeps the list, so the cards stay on offer for another try.
    if (allowed) clearShakeList();
}

}  // namespace kavo
