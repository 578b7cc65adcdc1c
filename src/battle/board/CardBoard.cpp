/*
 * Keeps the hand of cards with two sprites per slot, a move face and a combat face, and animates
 * the changes between them. Hand and faces share slot numbers, so replacing a card shifts all
 * three arrays together. The slides and fades follow one pattern: start actions on the faces, set
 * a timer on the background, and let a callback advance the card step when the time is up. New
 * cards are first put at their birth places and then slide in with their row. CardLines supplies
 * the line to blow up and gives up its slots once the explosion ends.
 */
#include "battle/board/CardBoard.h"

#include <fmt/format.h>

#include "actions/Actions.h"
#include "armature/CEffect.h"
#include "battle/board/CardLines.h"
#include "battle/board/LineHint.h"
#include "render/TextureCache.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kBoomInterval = 0.05f;

constexpr std::array<std::string_view, kCombatCardTypes> kCombatCardNames{"shield", "sword", "staff", "arrow", "heart"};

Ref<Texture> loadCardPicture(const std::string& name) {
    return TextureCache::instance().addImage("combat/card_" + name + ".png");
}

int faceAt(const PerSlot<Sprite*>& faces, Point point) {
    for (int slot = 0; slot < kCardSlots; ++slot) {
        if (faces[slot]->boundingBox().contains(point)) return slot;
    }
    return kNoSlot;
}

// The slot whose birth place the n-th new card of a row starts from: the first one waits nearest to the board.
int birthSlot(int slot, int n) {
    // In a row of four starting at slot 4, n = 0 gives 4 + 4 - 1 - 0 = 7 and n = 1 gives 6.
    return rowStart(slot) + kCardColumns - 1 - n;
}

}  // namespace

// Loaded once, so that no card waits for its picture in the middle of a fight.
struct CardBoard::Textures {
    Textures() {
        // Kinds count from 0 but file names from 01: kind 0 loads card_01 and, for its gray look,
        // card_01_2.
        for (int kind = 0; kind < kMoveCardKinds; ++kind) {
            m_pMoveCardTex[kind] = loadCardPicture(fmt::format("{:02}", kind + 1));
            m_pMoveCardGrayTex[kind] = loadCardPicture(fmt::format("{:02}_2", kind + 1));
        }
        for (int type = 0; type < kCombatCardTypes; ++type) {
            const std::string name(kCombatCardNames[type]);
            m_pCombatCardTex[type] = loadCardPicture(name);
            m_pCombatCardActiveTex[type] = loadCardPicture(name + "2");
            m_pCombatCardGrayTex[type] = loadCardPicture(name + "0");
        }
    }

    // Selected has no picture of its own here and falls back to the normal one. at() throws on a
    // kind outside the table.
    const Ref<Texture>& moveFace(int kind, CardLook look) const {
        return (look == CardLook::Disabled ? m_pMoveCardGrayTex : m_pMoveCardTex).at(kind);
    }

    const Ref<Texture>& combatFace(int type, CardLook look) const {
        if (look == CardLook::Selected) return m_pCombatCardActiveTex.at(type);
        return (look == CardLook::Disabled ? m_pCombatCardGrayTex : m_pCombatCardTex).at(type);
    }

    std::array<Ref<Texture>, kMoveCardKinds> m_pMoveCardTex, m_pMoveCardGrayTex;
    std::array<Ref<Texture>, kCombatCardTypes> m_pCombatCardTex, m_pCombatCardActiveTex, m_pCombatCardGrayTex;
};

CardBoard::CardBoard(CLayerCombat& screen) : BattleComponent(screen) {}

// Defined here, where Textures is complete, because the unique_ptr to it cannot be destroyed on a
// mere declaration.
CardBoard::~CardBoard() = default;

void CardBoard::build() {
    m_textures = std::make_unique<const Textures>();
    m_background = addSprite(layer(BattleLayer::Board), "combat/battle_bg.png", {.at = GetScreenPos(0, 548, 480, 252)});
    for (int slot = 0; slot < kCardSlots; ++slot) {
        m_hand[slot] = deal();
        m_pMoveCard[slot] =
            addAt(layer(BattleLayer::MoveCards), Sprite::create(), {.at = GetScreenPos(g_CardSlotRect[slot])});
        m_pCombatCard[slot] = addAt(layer(BattleLayer::CombatCards), Sprite::create(),
                                    {.at = GetScreenPos(g_SmallCardSlotRect[slot]), .scale = kSmallScale});
    }
    // The sprites start without a picture. The looks are chosen from m_hand, so the hand has to be
    // dealt and the faces created before this.
    enable_moveCard();
    enable_combatCard();
    m_pCardBoomEffect = addSlotEffects("kapaibaofa_eft");
}

int CardBoard::moveCardAt(Point point) const {
    return faceAt(m_pMoveCard, point);
}

int CardBoard::combatCardAt(Point point) const {
    return faceAt(m_pCombatCard, point);
}

PerSlot<CEffect*> CardBoard::addSlotEffects(std::string_view name, BattleLayer z) {
    PerSlot<CEffect*> effects{};
    for (int slot = 0; slot < kCardSlots; ++slot) {
        effects[slot] = screen().addEffect(name, {.at = GetScreenPos(g_CardSlotRect[slot]), .z = static_cast<int>(z)});
    }
    return effects;
}

void CardBoard::setMoveCardLook(int slot, CardLook look) {
    moveCard(slot).setPicture(m_textures->moveFace(m_hand[slot].moveKind, look));
}

void CardBoard::setCombatCardLook(int slot, CardLook look) {
    combatCard(slot).setPicture(m_textures->combatFace(m_hand[slot].combatType, look));
}

void CardBoard::enable_moveCard() {
    for (int slot = 0; slot < kCardSlots; ++slot) setMoveCardLook(slot, CardLook::Normal);
}

void CardBoard::disable_moveCard() {
    for (int slot = 0; slot < kCardSlots; ++slot) setMoveCardLook(slot, CardLook::Disabled);
}

void CardBoard::enable_combatCard() {
    for (int slot = 0; slot < kCardSlots; ++slot) setCombatCardLook(slot, CardLook::Normal);
}

void CardBoard::disable_combatCard() {
    for (int slot = 0; slot < kCardSlots; ++slot) setCombatCardLook(slot, CardLook::Disabled);
}

Card CardBoard::deal() {
    return {.moveKind = state().deck.nextMoveKind(), .combatType = screen().get_randomCombatCardIndex()};
}

// Recycling the hand and both face arrays in the same way keeps a card and its faces on one slot
// number. The reused sprites still carry the old card's picture and may have been hidden by the
// explosion, so they are shown again and get their new picture at the start of the row, where the
// new card now is.
void CardBoard::replaceCard(int slot, const Rect& moveFaceBox, const Rect& combatFaceBox) {
    recycleSlot(m_hand, slot) = deal();
    const auto enter = [](Sprite* face, const Rect& box) {
        face->setPosition(GetScreenPos(box));
        face->setVisible(true);
    };
    enter(recycleSlot(m_pMoveCard, slot), moveFaceBox);
    enter(recycleSlot(m_pCombatCard, slot), combatFaceBox);
    setMoveCardLook(rowStart(slot), CardLook::Disabled);
    setCombatCardLook(rowStart(slot), CardLook::Disabled);
}

// The combat face gets its box from the caller because it rests on a small box in move form and on
// the full slot in combat form.
void CardBoard::slideIntoPlace(int slot, const Rect& combatFaceBox) {
    moveCard(slot).runAction(act::moveTo(kSlideSeconds, GetScreenPos(g_CardSlotRect[slot])));
    combatCard(slot).runAction(act::moveTo(kSlideSeconds, GetScreenPos(combatFaceBox)));
}

void CardBoard::after(float seconds, void (CardBoard::*callback)()) {
    // The timer runs on the background, since CardLines stops all actions of a card face and would
    // cut off a callback waiting there.
    m_background->runAction(act::after(seconds, [this, callback] { (this->*callback)(); }));
}

void CardBoard::replaceMoveCard(int slot) {
    const int birth = birthSlot(slot, 0);
    replaceCard(slot, g_CardSlotBornRect[birth], g_SmallCardSlotBornRect[birth]);
    runaction_moveCardTransBegin(slot);
}

void CardBoard::runaction_moveCardTransBegin(int playedSlot) {
    // Slots to the right of the played one have not shifted. Playing slot 6 slides 4, 5 and 6 and
    // leaves 7 where it is.
    for (int slot = rowStart(playedSlot); slot <= playedSlot; ++slot) slideIntoPlace(slot, g_SmallCardSlotRect[slot]);
    after(kSlideSeconds, &CardBoard::callback_moveCardTransEnd);
}

void CardBoard::callback_moveCardTransEnd() {
    // The step may have changed during the slide, and a late callback must not override it.
    if (state().m_nCardStep == CardStep::MoveSliding) screen().change_cardStep(CardStep::MoveForm);
}

// One chain of actions, so that the cards go in order even when a slow frame covers several of them.
void CardBoard::runaction_combatCardBoomBegin() {
    std::vector<Ref<Action>> chain;
    for (const int slot : part<CardLines>().line().slots()) {
        // A line of three cards blows up at 0, 0.05 and 0.1 seconds, and the end callback follows
        // the last at once. Slots are captured by value, so the chain does not depend on the line
        // staying unchanged.
        chain.push_back(act::after(chain.empty() ? 0 : kBoomInterval, [this, slot] { callback_combatCardBoom(slot); }));
    }
    chain.push_back(act::call([this] { callback_combatCardBoomEnd(); }));
    m_background->runAction(act::sequence(std::move(chain)));
    hideAdvice();
}

void CardBoard::callback_combatCardBoom(int slot) {
    moveCard(slot).setVisible(false);
    combatCard(slot).setVisible(false);
    m_pCardBoomEffect[slot]->showOnce();
}

void CardBoard::callback_combatCardBoomEnd() {
    if (state().m_nCardStep != CardStep::Exploding) return;
    const SlotMask used = part<CardLines>().takeUsedSlots();
    // The lower row is dealt first.
    for (const int first : {kCardColumns, 0}) {
        // Say slots 5 and 7 were used. Slot 7 is replaced first, from birth slot 7, which shifts 4
        // to 6 one to the right. The used card of slot 5 now stands at 6, so the second deal
        // replaces 5 + 1 = 6, from birth slot 6. Scanning from the right keeps the slots still to
        // come shifted by exactly the number dealt.
        int dealt = 0;
        for (int slot = first + kCardColumns - 1; slot >= first; --slot) {
            if (!(used & slotBit(slot))) continue;
            // Each card dealt so far has pushed this one a slot to the right.
            const Rect& birthPlace = g_CardSlotBornRect[birthSlot(slot, dealt)];
            replaceCard(slot + dealt++, birthPlace, birthPlace);
        }
    }
    runaction_combatCardTransBegin();
}

void CardBoard::runaction_combatCardTransBegin() {
    for (int slot = 0; slot < kCardSlots; ++slot) slideIntoPlace(slot, g_CardSlotRect[slot]);
    after(kSlideSeconds, &CardBoard::callback_combatCardTransEnd);
    screen().change_cardStep(CardStep::CombatSliding);
}

void CardBoard::callback_combatCardTransEnd() {
    if (state().m_nCardStep == CardStep::CombatSliding) screen().change_cardStep(CardStep::CombatForm);
    // Makes the markers visible before showAdvice, whose refresh can hide them but not show them.
    part<CardLines>().show_combatCardLinePreview(true);
    showAdvice();
}

void CardBoard::fadeCombatCards(const CardSlotRects& boxes, float scale) {
    for (int slot = 0; slot < kCardSlots; ++slot) {
        combatCard(slot).runAction(
            act::spawn({act::moveTo(kFadeSeconds, GetScreenPos(boxes[slot])), act::scaleTo(kFadeSeconds, scale)}));
    }
}

void CardBoard::runaction_combatCardFadeinBegin() {
    for (Sprite* face : m_pMoveCard) face->setOpacity(kHalfOpacity);
    fadeCombatCards(g_CardSlotRect, 1);
    after(kFadeSeconds, &CardBoard::callback_combatCardFadeinEnd);
    part<CardLines>().show_combatCardLinePreview(true);
}

void CardBoard::callback_combatCardFadeinEnd() {
    if (state().m_nCardStep == CardStep::FadingIn) screen().change_cardStep(CardStep::CombatForm);
    showAdvice();
}

void CardBoard::runaction_combatCardFadeOutBegin() {
    fadeCombatCards(g_SmallCardSlotRect, kSmallScale);
    after(kFadeSeconds, &CardBoard::callback_combatCardFadeoutEnd);
    hideAdvice();
}

void CardBoard::callback_combatCardFadeoutEnd() {
    // If another step has taken over, the move faces keep the half opacity of the combat form.
    if (state().m_nCardStep != CardStep::FadingOut) return;
    for (Sprite* face : m_pMoveCard) face->setOpacity(255);
    screen().change_cardStep(CardStep::MoveForm);
}

void CardBoard::showAdvice() {
    part<CardLines>().refresh_combatCardLinePreview();
    part<LineHint>().refresh_combatCardLineTip();
}

void CardBoard::hideAdvice() {
    part<CardLines>().show_combatCardLinePreview(false);
    part<LineHint>().show_combatCardLineTip(false);
}

}  // namespace kavo
