/*
 * Drives the card board of a running battle by touch and checks what the player then sees and what
 * the battle state holds. Most cases start with enterFight, which rigs the deck and the enemy and
 * walks up to it, so that slots, costs and links can be worked out beforehand. Touches go through
 * press, slideTo and release, which step the battle after each touch so that the board reacts
 * before the next one. A held line is a preview that can still be taken back; points, life and
 * cards change once it is released on the board.
 */
#include <gmock/gmock.h>

#include "battle/BattleFixture.h"
#include "battle/board/AutoBattle.h"
#include "battle/board/CardBoard.h"
#include "battle/board/CardLines.h"
#include "battle/display/Gauges.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CAvtPlayer.h"
#include "core/data/tables/GameTables.h"
#include "render/Sprite.h"
#include "scene/Director.h"
#include "ui/widgets/CNumber.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Its first enemy stands two cells ahead of where the opening walk ends.
constexpr std::uint32_t kMap = 1003;
constexpr int kHalfABlink = 7;  // frames
constexpr Point kAboveTheBoard{240, 400};
// Slots 0 to 3 form the upper row and 4 to 7 the lower, so slot 4 lies under slot 0.
constexpr PerSlot<int> kMixedHand{kCardSword, kCardSword,  kCardHeart, kCardSword,  //
                                  kCardStaff, kCardShield, kCardArrow, kCardHeart};

class CardBoardTest : public BattleFixture {
protected:
    // Deals the same eight combat cards over and over, against an enemy that outlasts any test.
    void enterFight(
        const PerSlot<int>& types, const std::function<void()>& adjust = [] {}) {
        enterBattle(kMap, [&] {
            for (std::size_t i = 0; i < g_ucCard.size(); ++i) {
                // A deck entry holds the move kind in its tens and the combat type in its units.
                // The type index wraps at eight, so entry 9 is types[1] again and later deals can
                // be foretold.
                g_ucCard[i] = static_cast<std::uint8_t>(kMoveThreeForward * 10 + types[i % types.size()]);
            }
            for (MonsterInfo& monster : g_tables.monsters) monster.attr[0] = 1'000'000;
            for (ObjectUnitInfo& unit : g_pMyInfo->units) unit.skillId2 = 0;
            // Runs after the defaults above, so that a test's own values win over them.
            adjust();
        });
        walkToFight();
    }

    void press(Point point) {
        device().touchDown(point);
        step();
    }
    void slideTo(Point point) {
        device().touchMove(point);
        step();
    }
    // The move comes before the lift, so the board has already dealt with the new place when the
    // finger goes up.
    void release(Point point) {
        slideTo(point);
        device().touchUp(point);
        step();
    }
    // Leaves the finger down: a caller that wants the line played or dropped must end the touch
    // itself. The first slide repeats the pressed slot, which adds no second card.
    void holdLine(const std::vector<int>& slots) {
        press(slotCenter(slots.front()));
        for (const int slot : slots) slideTo(slotCenter(slot));
    }

    // The pointer to member lets one helper read either side of the cards, move kind or combat
    // type, in slot order.
    std::vector<int> hand(int Card::*face) const {
        std::vector<int> faces;
        for (const Card& card : part<CardBoard>().hand()) faces.push_back(card.*face);
        return faces;
    }
    const std::vector<int>& line() const { return part<CardLines>().line().slots(); }
    const CAvtPlayer& swordHero() const { return *part<Heroes>().inSlot(kCardSword)->figure; }

    // Looks for the units digit alone, so 12 and 22 points pass alike. The picture set changes
    // between six and five points, which makes the colour part of the check.
    testing::AssertionResult gaugeShows(int points) const {
        const std::string digits = points > 5 ? "combat/c_" : "combat/i_";
        return sees(picture(digits + std::to_string(points % 10) + ".png"));
    }
    // The hint's markers lie on a layer of their own, in the same pictures as the previews.
    std::vector<std::string> hintMarkers() const {
        std::vector<std::string> names;
        for (const auto& marker : ofClass<Sprite>().in(battle().layer(BattleLayer::Hints)).matches()) {
            names.push_back(dynamic_cast<const Sprite&>(*marker.node).getPictureName());
        }
        return names;
    }
    // Restricted to the preview layer, because the hint draws the same pictures on another one and
    // would be counted too.
    std::size_t linkPreviews() const {
        const Query marker("a link marker", [](const Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            return sprite && sprite->getPictureName().starts_with("combat/cardline_");
        });
        return count(marker.in(battle().layer(BattleLayer::Previews)));
    }
    void expectCardsInPlace() const {
        for (int slot = 0; slot < kCardSlots; ++slot) {
            const Sprite& face = part<CardBoard>().combatCard(slot);
            // Touch points count down from the top of a screen 800 high, node positions up from
            // its bottom.
            EXPECT_EQ(face.getPosition(), Point(slotCenter(slot).x, 800 - slotCenter(slot).y)) << slot;
            EXPECT_EQ(face.getScale(), 1) << slot;
            EXPECT_TRUE(face.isVisible()) << slot;
        }
    }
};

TEST_F(CardBoardTest, AMoveCardPreviewsItsPathAndCostsAPointWhenPlayed) {
    enterBattle(kMap, [] {
        // Move kinds repeat after eleven cards and combat types after five, so the two sides of a
        // card can be told apart in the checks below. The largest entry, 104, still fits a byte.
        for (std::size_t i = 0; i < g_ucCard.size(); ++i) g_ucCard[i] = static_cast<std::uint8_t>(i % 11 * 10 + i % 5);
    });
    waitForMove();
    stepSeconds(2);
    const int points = state().m_nAP;

    press(slotCenter(1));
    EXPECT_TRUE(gaugeShows(points - 1));
    // The hold passes from card 1 to card 5 without a lift: the first shrinks back and the second
    // is enlarged.
    slideTo(slotCenter(5));
    screenshot("battle_move_card_held");
    EXPECT_EQ(part<CardBoard>().moveCard(1).getScale(), 1);
    EXPECT_EQ(part<CardBoard>().moveCard(5).getScale(), 1.25f);

    release(kAboveTheBoard);
    EXPECT_TRUE(state().awaitsMove());
    EXPECT_TRUE(gaugeShows(points));

    playMove(3);  // one step to the near side and one forward
    EXPECT_TRUE(sees(picture("combat/card_01_2.png")));
    waitForMove();
    EXPECT_EQ(state().m_nAP, points - 1);
    EXPECT_EQ(state().m_nPartyCol, 7);
    EXPECT_EQ(state().m_nPartyRow, 4);
    // The card in slot 3 is gone, slots 0 to 2 have moved one to the right, and the ninth card has
    // come in at slot 0 with kind 8 and type 8 % 5 = 3.
    EXPECT_THAT(hand(&Card::moveKind), ElementsAre(8, 0, 1, 2, 4, 5, 6, 7));
    EXPECT_THAT(hand(&Card::combatType), ElementsAre(3, 0, 1, 2, 4, 0, 1, 2));
    EXPECT_EQ(centerOf(picture("combat/card_09.png")), slotCenter(0));
}

TEST_F(CardBoardTest, APlayedCardsCostFloatsUpOnOneOfEightNumbersMadeOnce) {
    enterBattle(kMap);
    waitForMove();
    const Query floats = ofClass<CNumber>().in(battle().layer(BattleLayer::Numbers));
    EXPECT_EQ(count(floats), 0u);
    playMove(0);
    EXPECT_EQ(count(floats), 1u);
    // With the one from the played card this makes ten costs in quick succession, yet no more than
    // eight numbers show.
    for (int i = 0; i < 9; ++i) part<Gauges>().showAPSub(1);
    EXPECT_EQ(count(floats), 8u);
    stepSeconds(1.5f);
    EXPECT_EQ(count(floats), 0u);
}

TEST_F(CardBoardTest, ALinePreviewsWhatItThenDoes) {
    enterFight(kMixedHand);
    const int points = state().m_nAP;
    const int enemyLife = battle().m_pCurEnemy->hp;
    // Halved so that the heart in the line has life to restore; at full life the gain checked
    // below could not show.
    state().life.hp /= 2;
    const int partyLife = state().life.hp;
    // Two rows of four have 6 links along the rows, 4 down the columns and 6 diagonals.
    EXPECT_EQ(linkPreviews(), 16u);

    // The first card is free and so is a card of the same type. Sword to heart and heart to sword
    // cost a point each, 2 in all.
    holdLine({0, 1, 2, 3});
    stepSeconds(4);
    screenshot("battle_card_line");
    EXPECT_EQ(count(picture("combat/card_sword2.png")), 3u);
    EXPECT_EQ(count(picture("combat/card_line2.png")), 1u);
    EXPECT_EQ(count(picture("combat/card_line.png")), 2u);
    // Slots 4 to 7 are still free: slot 3 reaches 6 and 7, and the lower row has three links of
    // its own.
    EXPECT_EQ(linkPreviews(), 5u);
    EXPECT_TRUE(sees(picture("combat/battle_batter_gongji_3.png")));
    EXPECT_TRUE(sees(picture("combat/battle_batter_2.png")));
    EXPECT_TRUE(gaugeShows(points - 2));
    EXPECT_EQ(swordHero().readyLevel, 3u);
    // Until the release the state must keep its old values, whatever the gauge and the hero
    // already show.
    EXPECT_EQ(state().m_nAP, points);
    EXPECT_EQ(state().life.hp, partyLife);
    EXPECT_EQ(battle().m_pCurEnemy->hp, enemyLife);

    release(slotCenter(3));
    EXPECT_FALSE(sees(picture("combat/battle_batter.png")));
    waitForLine();
    EXPECT_EQ(state().m_nAP, points - 2);
    EXPECT_GT(state().life.hp, partyLife);
    EXPECT_LT(battle().m_pCurEnemy->hp, enemyLife);
    expectCardsInPlace();
}

TEST_F(CardBoardTest, UsedCardsLeaveAndNewOnesComeFromTheLeft) {
    enterFight(kMixedHand);
    // Slot 7 empties the end of the lower row, which moves right and takes the first new card, a
    // sword, at slot 4. Above, the old sword of slot 0 ends in slot 3; heart, sword and staff
    // follow it in that order, so the staff, last in, stands in slot 0.
    drawLine({1, 2, 7, 3});
    waitForLine();
    // The deck goes on with a sword, a heart, a sword and a staff; the lower row is served first.
    EXPECT_THAT(hand(&Card::combatType), ElementsAre(kCardStaff, kCardSword, kCardHeart, kCardSword,  //
                                                     kCardSword, kCardStaff, kCardShield, kCardArrow));
    EXPECT_EQ(part<CardBoard>().combatCard(0).getPictureName(), "combat/card_staff.png");
    EXPECT_EQ(part<CardBoard>().combatCard(7).getPictureName(), "combat/card_arrow.png");
    expectCardsInPlace();
}

TEST_F(CardBoardTest, WithoutPointsALineKeepsToOneTypeUntilACardIsTakenBack) {
    // The addend is negative and lowers the map's own points until one is left, enough for a
    // single change of type.
    enterFight(kMixedHand, [] { g_nCombatAPAdd = -38; });
    ASSERT_EQ(state().m_nAP, 1);

    // Staff to sword spends the point. The shield in slot 5 is then refused, the sword in slot 1
    // is free, and the heart in slot 2 is refused again.
    holdLine({4, 0, 5, 1, 2});
    EXPECT_THAT(line(), ElementsAre(4, 0, 1));
    EXPECT_TRUE(gaugeShows(0));
    EXPECT_EQ(linkPreviews(), 1u);  // between the two hearts

    slideTo(slotCenter(4));  // only the card before the last takes one back
    EXPECT_THAT(line(), ElementsAre(4, 0, 1));
    // Slot 0 is now the card before the last, so this drops slot 1; after that slot 4 is the one
    // before the last and drops slot 0.
    slideTo(slotCenter(0));
    slideTo(slotCenter(4));
    EXPECT_THAT(line(), ElementsAre(4));
    EXPECT_TRUE(gaugeShows(1));
    // Taking a card back switches auto battle off, which gives every card its normal face.
    EXPECT_EQ(part<CardBoard>().combatCard(4).getPictureName(), "combat/card_staff.png");
    EXPECT_EQ(swordHero().readyLevel, 0u);
    slideTo(slotCenter(5));
    EXPECT_THAT(line(), ElementsAre(4, 5));
    EXPECT_EQ(part<CardBoard>().combatCard(5).getPictureName(), "combat/card_shield2.png");
}

// Red below ten points when the battle starts, the gauge later turns red only at five points or fewer.
TEST_F(CardBoardTest, TheGaugeTurnsRedAtFivePointsAndSoundsWhenItsDigitsChange) {
    enterFight(kMixedHand, [] { g_nCombatAPAdd = -33; });
    ASSERT_EQ(state().m_nAP, 6);
    EXPECT_TRUE(sees(picture("combat/c_6.png")));
    const auto changes = [this] { return std::ranges::count(sounds(), "music/atk_soulchange.mp3"); };

    forgetSounds();
    holdLine({0, 1});
    EXPECT_EQ(changes(), 0);
    slideTo(slotCenter(2));  // a heart after the swords costs a point
    // Both digits change colour together, the leading zero included.
    EXPECT_TRUE(sees(picture("combat/i_5.png")));
    EXPECT_TRUE(sees(picture("combat/i_0.png")));
    EXPECT_FALSE(sees(picture("combat/c_0.png")));
    EXPECT_EQ(changes(), 1);
    // Staying on the same card changes no digit, so there is no second sound.
    slideTo(slotCenter(2));
    EXPECT_EQ(changes(), 1);
}

// A finger off the board gives the cancel look to one link for each card added and not taken back. After a whole
// line has lost a card that is one link short, and the link to the finger keeps the look that it had.
TEST_F(CardBoardTest, TheCancelLookFollowsTheCardsAddedAndTakenBack) {
    enterFight(kMixedHand);
    constexpr Point kBetweenTheCards{118, 700};
    holdLine({0, 1, 2, 3, 7, 6, 5, 4});
    slideTo(slotCenter(5));
    ASSERT_THAT(line(), ElementsAre(0, 1, 2, 3, 7, 6, 5));
    screenshot("battle_card_line_taken_back");

    slideTo(kAboveTheBoard);
    EXPECT_EQ(count(picture("combat/card_line3.png")), 6u);
    slideTo(kBetweenTheCards);
    // Seven cards have six links between them, and the one to the finger makes seven: one in this
    // picture and six in the plain one.
    EXPECT_EQ(count(picture("combat/card_line2.png")), 1u);
    EXPECT_EQ(count(picture("combat/card_line.png")), 6u);
    EXPECT_FALSE(sees(picture("combat/card_line3.png")));
    release(kAboveTheBoard);
}

TEST_F(CardBoardTest, ALineThatIsNotReleasedOnTheBoardLeavesNoTrace) {
    enterFight(kMixedHand);
    const int points = state().m_nAP;
    // Lifting off the board, a touch cancelled by the system and lifting over a button must all
    // drop the line. They run in one fight, so whatever one ending left behind would upset the
    // next.
    const std::function<void()> endings[]{
        [this] { release(kAboveTheBoard); },
        [] { Director::instance().touches().touchCancelled(); },
        [this] { release(centerOf(node(part<AutoBattle>().button()))); },
    };
    for (const auto& end : endings) {
        holdLine({0, 1, 2});
        step(5);
        end();
        EXPECT_THAT(line(), IsEmpty());
        EXPECT_TRUE(state().awaitsLine());
        EXPECT_EQ(state().m_nAPPreview, points);
        EXPECT_TRUE(gaugeShows(points));
        EXPECT_EQ(swordHero().readyLevel, 0u);
        EXPECT_EQ(swordHero().skillLevel, 0u);
        EXPECT_FALSE(sees(picture("combat/card_sword2.png")));
        EXPECT_FALSE(sees(picture("combat/card_line2.png")));
        EXPECT_EQ(linkPreviews(), 16u);
        expectCardsInPlace();
    }
}

TEST_F(CardBoardTest, TheHintShowsTheStrongestLineAndHeartsWhenTheNextBlowIsDangerous) {
    enterFight({kCardSword, kCardSword, kCardStaff, kCardHeart, kCardSword, kCardShield, kCardArrow, kCardHeart});
    step(kHalfABlink);
    // The swords in slots 0, 1 and 4 make the strongest line, and three cards need two markers.
    EXPECT_THAT(hintMarkers(), testing::UnorderedElementsAre("combat/cardline_4.png", "combat/cardline_1.png"));
    screenshot("battle_line_hint");

    // The enemy waits two lines, so low life matters only after the first.
    state().life.hp = state().life.maxHp * g_nPlayerLifeAlarm / 100 + 1;
    drawLine({5});
    EXPECT_THAT(hintMarkers(), IsEmpty());
    waitForLine();
    step(kHalfABlink);
    // The hearts in slots 3 and 7 need one marker. They win although the freshly dealt sword gives
    // the hand four swords, because the coming blow would take life to the alarm level.
    EXPECT_THAT(hintMarkers(), ElementsAre("combat/cardline_5.png"));
}

TEST_F(CardBoardTest, LaterMapsHaveNoHint) {
    // The limit itself is excluded: a map whose number equals it already has no hint.
    enterFight(kMixedHand, [] { g_nOptimalCardTipMapID = kMap; });
    step(kHalfABlink);
    EXPECT_THAT(hintMarkers(), IsEmpty());
}

TEST_F(CardBoardTest, AutoBattleTakesTheCardsOverUntilItIsSwitchedOff) {
    enterFight({kCardHeart, kCardHeart, kCardSword, kCardSword, kCardHeart, kCardStaff, kCardHeart, kCardSword});
    const Query button = node(part<AutoBattle>().button());
    tap(button);
    tap(slotCenter(5));
    EXPECT_TRUE(state().awaitsLine());
    // Switched off within its pause, it does not act once more.
    tap(button);
    stepSeconds(2);
    EXPECT_THAT(hand(&Card::combatType), ElementsAre(4, 4, 1, 1, 4, 2, 4, 1));

    // Life exactly at the alarm level counts as low, so the four hearts are drawn.
    state().life.hp = state().life.maxHp * g_nPlayerLifeAlarm / 100;
    tap(button);
    waitUntil([this] { return line().size() == 4; });
    EXPECT_THAT(line(), ElementsAre(4, 0, 1, 6));
    tap(button);  // not in the middle of a line
    screenshot("battle_auto");
    EXPECT_TRUE(sees(picture("combat/worldboss/social_zidongzhandou1.png")));
    waitUntil([this] { return state().m_nCombatStep == CombatStep::Acting; });
}

TEST_F(CardBoardTest, AutoBattleStopsWhenTheTimeRunsOut) {
    enterFight(kMixedHand, [] { g_nCombatTimeLimit = 15; });
    tap(node(part<AutoBattle>().button()));
    waitUntil([this] { return state().m_bPartyDead; });
    stepSeconds(3);
    // The hand is noted after the death has settled; an auto battle still at work would change it
    // in the six seconds that follow.
    const std::vector<int> cards = hand(&Card::combatType);
    stepSeconds(6);
    EXPECT_EQ(hand(&Card::combatType), cards);
    // The battle's own switch goes off while the global setting stays on.
    EXPECT_FALSE(part<AutoBattle>().isOn());
    EXPECT_TRUE(g_AutoBattle);
}

}  // namespace
}  // namespace kavo::test
