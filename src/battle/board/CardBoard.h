// The eight cards on the screen: their two faces, the dealing of new ones, and the change between the move form of
// the road and the combat form of a fight.
#pragma once

#include "battle/BattleComponent.h"
#include "battle/BattleLayout.h"
#include "battle/board/rules/CardHand.h"

namespace kavo {

class Sprite;

inline constexpr std::string_view kPlayCardSound = "music/run_rid.mp3";

enum class CardLook { Normal, Disabled, Selected };  // only a combat face can be selected

class CardBoard : public BattleComponent {
public:
    static constexpr float kSmallScale = 0.7f;  // of the combat faces in move form
    static constexpr std::uint8_t kHalfOpacity = 128;

    explicit CardBoard(CLayerCombat& screen);
    ~CardBoard() override;
    void build() override;

    const CardHand& hand() const { return m_hand; }
    Sprite& moveCard(int slot) const { return *m_pMoveCard.at(slot); }
    Sprite& combatCard(int slot) const { return *m_pCombatCard.at(slot); }
    // The first slot whose face lies under the point, or kNoSlot.
    int moveCardAt(Point point) const;
    int combatCardAt(Point point) const;
    // One hidden effect over each slot.
    PerSlot<CEffect*> addSlotEffects(std::string_view name, BattleLayer z = BattleLayer::CardEffects);

    void setMoveCardLook(int slot, CardLook look);
    void setCombatCardLook(int slot, CardLook look);
    void enable_moveCard();
    void disable_moveCard();
    void enable_combatCard();
    void disable_combatCard();

    // Deals a card in place of a played move card and slides its row together.
    void replaceMoveCard(int slot);
    // Blows up the cards of the confirmed line one after the other, then deals new ones and slides them in.
    void runaction_combatCardBoomBegin();

    void runaction_combatCardFadeinBegin();
    void runaction_combatCardFadeOutBegin();

private:
    struct Textures;

    Card deal();
    // The new card takes the first slot of the row, but stands on the two boxes until it slides in.
    void replaceCard(int slot, const Rect& moveFaceBox, const Rect& combatFaceBox);
    void slideIntoPlace(int slot, const Rect& combatFaceBox);
    void fadeCombatCards(const CardSlotRects& boxes, float scale);
    void after(float seconds, void (CardBoard::*callback)());
    // The link previews and the hint.
    void showAdvice();
    void hideAdvice();

    void runaction_moveCardTransBegin(int playedSlot);
    void callback_moveCardTransEnd();
    void callback_combatCardBoom(int slot);
    void callback_combatCardBoomEnd();
    void runaction_combatCardTransBegin();
    void callback_combatCardTransEnd();
    void callback_combatCardFadeinEnd();
    void callback_combatCardFadeoutEnd();

    CardHand m_hand;
    Node* m_background = nullptr;
    PerSlot<Sprite*> m_pMoveCard{};
    PerSlot<Sprite*> m_pCombatCard{};
    PerSlot<CEffect*> m_pCardBoomEffect{};
    std::unique_ptr<const Textures> m_textures;
};

}  // namespace kavo
