/*
 * Follows a finger over the move cards: holding one enlarges it, previews its walk on the road and
 * shows the action points that would remain. Every move of the finger puts all cards back before
 * it holds the one now under it. Releasing on a card that may move plays it, which swaps the card,
 * starts the walk and then charges the point.
 */
#include "battle/board/MoveCards.h"

#include "armature/CEffect.h"
#include "battle/board/AutoBattle.h"
#include "battle/board/CardBoard.h"
#include "battle/display/Gauges.h"
#include "battle/road/RoadView.h"
#include "battle/story/BossTalk.h"
#include "render/Sprite.h"
#include "ui/auto_play_audio.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {
namespace {

constexpr float kHeldScale = 1.25f;

void poseCard(CardBoard& board, int slot, bool held) {
    const float scale = held ? kHeldScale : 1;
    const std::uint8_t opacity = held ? CardBoard::kHalfOpacity : 255;
    board.moveCard(slot).setScale(scale);
    board.moveCard(slot).setOpacity(opacity);

    // The small combat face of the same slot is posed too, so both faces of a card react together.
    Sprite& combatFace = board.combatCard(slot);
    combatFace.setScale(scale * CardBoard::kSmallScale);
    combatFace.setOpacity(opacity);
    combatFace.setPosition(GetScreenPos((held ? g_SmallCardSlotScaleRect : g_SmallCardSlotRect)[slot]));
}

}  // namespace

void MoveCards::build() {
    m_burstEffects = part<CardBoard>().addSlotEffects("kaipaibaofabai_eft");
}

void MoveCards::trigger_moveCardTouchBegin(Point point, bool autoMove) {
    if (!takesCardTouch(autoMove) || part<BossTalk>().isShown()) return;
    if (holdCardAt(point) != kNoSlot) playSound(sound::kRun);
}

void MoveCards::refresh_moveCardTouch(Point point, bool autoMove) {
    if (!takesCardTouch(autoMove)) return;
    putBack();
    const int slot = holdCardAt(point);
    // Sounds only when the finger reaches another card. Leaving the cards stores kNoSlot, so
    // coming back to the same one sounds again.
    if (std::exchange(m_nMoveCardSelect, slot) != slot && slot != kNoSlot) playSound(sound::kRun);
}

void MoveCards::trigger_moveCardTouchEnd(Point point, bool autoMove) {
    if (!takesCardTouch(autoMove)) return;
    putBack();
    if (const int slot = part<CardBoard>().moveCardAt(point); slot != kNoSlot && screen().canMove(slot)) play(slot);
    // Replaces the previewed points with the real ones, whether or not a card was played.
    part<Gauges>().refresh_playerAP(state().m_nAP);
}

void MoveCards::cancelTouch() {
    putBack();
    part<Gauges>().refresh_playerAP(state().m_nAP);
}

int MoveCards::holdCardAt(Point point) {
    CardBoard& board = part<CardBoard>();
    const int slot = board.moveCardAt(point);
    if (slot != kNoSlot) {
        poseCard(board, slot, true);
        part<RoadView>().showPreview(board.hand()[slot].moveKind);
    }
    // Only the display changes here: 3 points show as 2 while a card is held, and 0 stay 0.
    part<Gauges>().refresh_playerAP(state().m_nAP - (slot == kNoSlot ? 0 : moveCost()));
    return slot;
}

void MoveCards::putBack() {
    // Resetting all slots saves keeping track of which one was held.
    for (int slot = 0; slot < kCardSlots; ++slot) poseCard(part<CardBoard>(), slot, false);
    part<RoadView>().hidePreview();
    part<RoadView>().hideEnemyMarks();
}

void MoveCards::play(int slot) {
    playSound(kPlayCardSound);
    m_burstEffects[slot]->showOnce();
    m_nMoveCardSelect = slot;

    CardBoard& board = part<CardBoard>();
    // Has to be read before replaceMoveCard, after which the slot may hold another card.
    const int kind = board.hand()[slot].moveKind;
    board.replaceMoveCard(slot);
    screen().trigger_playerMove(kind, false);
    screen().change_combatStep(CombatStep::Walking);
    screen().disable_moveCard();
    screen().change_cardStep(CardStep::MoveSliding);

    // At 0 points the cost is 0, so the card is played without a charge or its display.
    if (const int cost = moveCost()) {
        part<Gauges>().addActionPoints(-cost);
        part<Gauges>().showAPSub(cost);
    }
}

}  // namespace kavo
