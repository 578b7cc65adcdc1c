// Building the battle screen: the dealt cards, the starting values, the heroes, the bosses' shields, the opening
// battle's own party, and what one battle leaves for the next.
#include <gmock/gmock.h>

#include "audio/Audio.h"
#include "battle/BattleLayer.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CAvtPlayer.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/FindRow.h"
#include "core/state/LoadingPictures.h"
#include "road/RoadFixture.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo::test {
namespace {

using testing::Contains;

const Query kOptions = picture("combat/battle_get_moreoptions.png");
constexpr std::array<std::string_view, 2> kBattleTracks{"music/bat_boss_bgm_a.mp3", "music/boss_new_2.mp3"};

TEST(CardDeckTest, TheTensOfAByteAreItsMoveCardAndTheUnitsItsCombatCard) {
    const struct {
        std::uint8_t byte;
        int moveKind;
        int combatType;
    } cases[] = {{0, 0, 0}, {37, 3, kCardStaff}, {99, 9, kCardHeart}, {100, 10, kCardShield}, {255, 3, kCardShield}};
    // Byte 37 splits into move 3 and unit 7. Large values wrap: the 25 tens of 255 come out as
    // move 3 while 10 stays 10, and a unit of 5 gives the same shield card as 0.
    for (const auto& [byte, moveKind, combatType] : cases) {
        g_ucCard.fill(byte);
        CardDeck deck;
        EXPECT_EQ(deck.nextMoveKind(), moveKind) << int{byte};
        EXPECT_EQ(deck.nextCombatType(), combatType) << int{byte};
    }
}

TEST(CardDeckTest, TheCardsComeAgainInTheSameOrderOnceAllAreDealt) {
    g_ucCard.fill(0);
    g_ucCard[0] = 13;
    g_ucCard[1] = 24;
    CardDeck deck;
    std::vector<int> moves;
    std::vector<int> types;
    // Two draws past the end: the last three results are the final card of the deck, still 0 and
    // 0, and then the first two cards again, 13 as move 1 with type 3 and 24 as move 2 with type
    // 4.
    for (std::size_t i = 0; i < kDealtCardCount + 2; ++i) {
        moves.push_back(deck.nextMoveKind());
        types.push_back(deck.nextCombatType());
    }
    EXPECT_EQ(std::vector(moves.end() - 3, moves.end()), (std::vector{0, 1, 2}));
    EXPECT_EQ(std::vector(types.end() - 3, types.end()), (std::vector{0, 3, 4}));
}

class BattleScreenTest : public RoadFixture {};

TEST_F(BattleScreenTest, TheBonusAddsToTheMapsPointsAndTheTitleTellsTheRoadsLength) {
    // The bonus is whatever the map's own points lack to 120, so the sum is known without relying
    // on the table's figure. Since 120 needs three digits, the display stops at 99, hence the two
    // nines.
    enterBattle(kMap, [] { g_nCombatAPAdd = 120 - static_cast<int>(g_tables.stage(kMap)->actionPoints); });
    EXPECT_EQ(state().m_nAP, 120);
    EXPECT_EQ(count(picture("combat/c_9.png")), 2u) << "two digits at most";

    stepSeconds(1);
    const Query title = node(battle().layer(BattleLayer::Title));
    EXPECT_TRUE(sees(text(std::to_string(state().m_nRoadLength)).in(title)));
    EXPECT_TRUE(sees(text(g_tables.stage(kMap)->name).in(title)));
    screenshot("battle_title");
    stepSeconds(2);
    EXPECT_FALSE(sees(text(std::to_string(state().m_nRoadLength)).in(title)));
}

// The level mark and figures of each hero's portrait lie on its frame: wherever they are drawn, the frame is too.
TEST_F(BattleScreenTest, TheHeroesLevelsLieOnTheirPortraits) {
    enterBattle(kMap);
    stepSeconds(1);
    screenshot("battle_portraits");
    for (std::size_t hero = 0; hero < 4; ++hero) {
        Node& icon = waitFor(ofClass<CAvtIcon>().in(node(battle().layer(BattleLayer::Hud))).nth(hero));
        std::vector<Node*> labels;
        std::vector<Point> corners;
        for (const int tag : {CAvtIcon::kTensDigit, CAvtIcon::kUnitsDigit, CAvtIcon::kNumberSign}) {
            Node* label = icon.getChildByTag(tag);
            ASSERT_NE(label, nullptr);
            const Rect box = node(*label).matches().at(0).box;
            labels.push_back(label);
            // The corners are taken 1.5 units inside the label's box, so that the samples fall on
            // the label and not on its edge.
            for (const Point corner :
                 {Point(box.x + 1.5f, box.y + 1.5f), Point(box.maxX() - 1.5f, box.y + 1.5f),
                  Point(box.x + 1.5f, box.maxY() - 1.5f), Point(box.maxX() - 1.5f, box.maxY() - 1.5f)}) {
                corners.push_back(corner);
            }
        }
        // With the labels hidden, the pixels show what lies behind them. Hiding the whole icon
        // next must change each sampled pixel; one that stays the same had no frame under it.
        for (Node* label : labels) label->setVisible(false);
        std::vector<Rgba> framed;
        for (const Point corner : corners) framed.push_back(pixelAt(corner));
        icon.setVisible(false);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            EXPECT_NE(pixelAt(corners[i]), framed[i])
                << "hero " << hero << " at " << corners[i].x << "," << corners[i].y;
        }
        // Shown again before the next hero is measured, because the query counts icons by position
        // and a hidden one could shift that count.
        icon.setVisible(true);
        for (Node* label : labels) label->setVisible(true);
    }
}

TEST_F(BattleScreenTest, EveryBossCarriesTheMapsShieldAndTheLastUnitOfASlotIsItsHero) {
    std::uint32_t lastOfFirstSlot = 0;
    enterRoad({.bosses = {{kMonster, 40, 5}, {kMonster, 44, 5}}, .enemies = {{kMonster, 3, 5}}}, kMoveOneForward, [&] {
        Mapdiaoluounit& stage = *findRow(g_tables.stages, &Mapdiaoluounit::mapId, kMap);
        stage.badgeValue = 2;
        stage.shieldValue = 3;
        // A copy of the unit in slot 2 is put into slot 1 and appended, so two units claim the
        // first slot. The one later in the list must win, which the uid at the end confirms.
        ObjectUnitInfo second = *std::ranges::find(g_pMyInfo->units, 2u, &ObjectUnitInfo::teamSlot);
        second.teamSlot = 1;
        g_pMyInfo->units.push_back(second);
        lastOfFirstSlot = second.uid;
    });
    EXPECT_EQ(state().m_nRoadLength, 41) << "a boss's column counts from the start";
    // The enemy laid at column 3 stands at 9, so the opening walks cover 6 columns. The boss at 40
    // is not shifted, and the road ends one column after it, at 41.
    EXPECT_EQ(objects().enemies()[0]->column, 9) << "other columns from where the opening walks end";
    for (const CAvtEnemy* boss : objects().bosses()) {
        ASSERT_TRUE(boss->shield);
        EXPECT_EQ(boss->shield->GetShieldCnt(), 2);
        EXPECT_EQ(boss->shieldDownRound, 3);
    }
    EXPECT_FALSE(objects().enemies()[0]->shield);
    EXPECT_EQ(part<Heroes>().inSlot(0)->figure->unit->uid, lastOfFirstSlot);
}

TEST_F(BattleScreenTest, TheOpeningBattleHasItsOwnPartyAndIsNotAskedForAgain) {
    stripBonuses();
    // No server reply starts this battle, so the map id and the flag have to be set before the
    // state is requested. Building the screen uses up the flag.
    g_nCombatMapID = kFirstTutorialMap;
    g_bOpenCG = true;
    enterBattleState();

    EXPECT_FALSE(g_bOpenCG);
    EXPECT_EQ(g_nCombatMapID, 9);
    const std::uint32_t heroes[] = {20003, 10004, 30003, 40005};
    for (std::size_t slot = 0; slot < std::size(heroes); ++slot) {
        const Hero* hero = part<Heroes>().inSlot(static_cast<int>(slot));
        ASSERT_TRUE(hero) << slot;
        EXPECT_EQ(hero->figure->unit->base.unitId, heroes[slot]) << slot;
    }
    // The preset heroes have no life of their own.
    EXPECT_EQ(state().life.maxHp, 100);
    EXPECT_EQ(state().m_nPartyHPBase, 100);
}

TEST_F(BattleScreenTest, ABattleAfterAnotherStartsAfreshWithTheOtherTrack) {
    enterBattle(9'001'001);
    ASSERT_TRUE(g_bTowerCombat);
    // These two must be set by the first battle, or finding them cleared after leaving would prove
    // nothing.
    ASSERT_GT(g_nCombatAPAdd, 0);
    const std::string firstTrack = audio::currentMusic();
    EXPECT_THAT(kBattleTracks, Contains(firstTrack));
    const int loadingPicture = g_combatLoadingIndex;

    stepSeconds(3);
    tap(kOptions);
    tap(picture("combat/battle_get_leavethegame.png"));
    tap(picture("etc/knight_talent_confirm.png"));
    waitForState(StateId::Main);
    // Read between the two battles, before the reply to the next request can fill the start values
    // again.
    EXPECT_EQ(g_nCombatAPAdd, 0);
    EXPECT_EQ(g_nCombatTimeLimit, 0u);
    EXPECT_EQ(g_fPlayerEnhanceRate, kNeutralRates);
    EXPECT_EQ(g_fEnemyEnhanceRate, 1);
    EXPECT_FALSE(g_bTowerCombat);

    enterBattle(kMap);
    EXPECT_FALSE(g_bTowerCombat);
    EXPECT_THAT(kBattleTracks, Contains(audio::currentMusic()));
    EXPECT_NE(audio::currentMusic(), firstTrack);
    // The loading picture moves on by one for each battle and wraps from the last back to index 0.
    EXPECT_EQ(g_combatLoadingIndex, (loadingPicture + 1) % std::ssize(g_combatLoading));
}

}  // namespace
}  // namespace kavo::test
