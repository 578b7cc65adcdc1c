/*
 * Plays the tutorial maps as a newcomer and checks which guide steps appear, which cards are dealt
 * and that the win is recorded. The guide runs for a fresh account, so becomeNewcomer comes before
 * enterBattle, and the second map is entered only after the first has been played and left for the
 * main state. followGuide then obeys one step after another and returns the steps it saw, which
 * the tests compare with the expected script. The card tests draw straight from the battle layer
 * instead.
 */
#include "battle/BattleFixture.h"
#include "battle/board/AutoBattle.h"
#include "battle/board/CardBoard.h"
#include "battle/fight/Heroes.h"
#include "battle/fight/SkillPanels.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CAvtPlayer.h"
#include "battle/road/RoadObjects.h"
#include "battle/tutorial/CLayerCombatSecondMap.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"
#include "support/GuideSteps.h"

namespace kavo::test {
namespace {

class TutorialTest : public BattleFixture {
protected:
    // Replaces the whole account with a new one that owns the given first hero. Without this, the
    // first map is a replay and no guide runs.
    void becomeNewcomer(std::uint32_t firstHero) {
        editAccount([firstHero](server::Account& player) {
            player = server::newAccount(g_tables);
            server::equipNewcomer(player, g_tables, firstHero);
        });
    }

    // Returns the steps that were on the screen. With a name, it saves a screenshot of each.
    std::vector<int> followGuide(const std::string& shotName = {}, int untilStep = INT_MAX) {
        std::vector<int> seen;
        // At most 300 turns of 0.6 seconds, so a guide that gets stuck ends after 180 seconds as a
        // wrong list of steps and not as a hang.
        for (int turn = 0; turn < 300 && guides().isRunning(); ++turn) {
            stepSeconds(0.6f);
            if (!guides().isStepShowing()) continue;
            const int step = guides().currentStep();
            // Leaves before the step is recorded or obeyed, so the caller finds it still on the
            // screen.
            if (step >= untilStep) break;
            // Drops only repeats in a row. A step that came back after another one would be listed
            // again.
            if (seen.empty() || seen.back() != step) {
                seen.push_back(step);
                // Pads the step to two digits: 3 becomes "103" and then "03", so the pictures sort
                // in step order.
                if (!shotName.empty()) screenshot(shotName + std::to_string(100 + step).substr(1));
                EXPECT_LE(shareOfControlUnderText(), kSliverOfControl) << "step " << step;
            }
            // Runs on every turn, also for a step already seen, so a touch that had no effect is
            // tried again.
            obeyGuideStep(*this);
        }
        return seen;
    }

    // Plays the first tutorial map by its guide and goes back to the main state, where the second one starts.
    void playFirstMapAndGoBack() {
        enterBattle(kFirstTutorialMap);
        followGuide();
        g_pStateMgr->request(StateId::Main);
        waitForState(StateId::Main);
    }

    void expectWonWithGuideDone(TUTORIAL_LEAD_ID guide) {
        EXPECT_TRUE(state().m_bResultSent);
        step(2);
        // The shift binds tighter than the &, so this tests the one bit that belongs to the guide.
        EXPECT_TRUE(account().finishedGuides & 1u << guide);
        // The result panel takes touches again.
        tap(node(waitFor(picture("combat/statistics_get_continue.png"))));
        waitUntilGone(picture("combat/statistics_get_continue.png"));
    }
};

// By the hero that the player chose.
class NewcomerTest : public TutorialTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        becomeNewcomer(GetParam());
    }
    // Only one of the heroes takes pictures. The others get an empty name, which followGuide takes
    // as no screenshots, so the runs do not overwrite each other's files.
    std::string shotName(const char* name) const { return GetParam() == 10009 ? name : ""; }
};

}  // namespace

TEST_P(NewcomerTest, WinsTheFirstMapByFollowingTheGuide) {
    // Whatever passive skill can fire does so.
    enterBattle(kFirstTutorialMap, [] {
        for (SkillInfo& skill : g_tables.skills) skill.chance = 100;
    });
    EXPECT_EQ(followGuide(shotName("tutorial_first_")),
              (std::vector{0, 1, 2, 3, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    expectWonWithGuideDone(kGuideFirstMap);
}

TEST_P(NewcomerTest, WinsTheSecondMapByFollowingTheGuide) {
    playFirstMapAndGoBack();

    enterBattle(kSecondTutorialMap);
    EXPECT_EQ(followGuide(shotName("tutorial_second_")), (std::vector{3, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16}));
    expectWonWithGuideDone(kGuideSecondMap);
}

INSTANTIATE_TEST_SUITE_P(FirstHeroes, NewcomerTest, testing::Values(10009u, 20014u, 30017u, 40013u));

// Then the combo lesson is shown on the road, and the board has turned over by itself before the guide moves on.
TEST_F(TutorialTest, TheSecondMapGoesOnWhenItsFirstMoveMeetsNoEnemy) {
    becomeNewcomer(10009);
    playFirstMapAndGoBack();

    enterBattle(kSecondTutorialMap, [] {
        // Moves every enemy one column on, so that the scripted first move ends before it reaches
        // one.
        for (MapPlacement& enemy : findRow(g_tables.combatMaps, &CombatMap::mapId, 1002u)->enemies) ++enemy.column;
    });
    const std::vector<int> seen = followGuide();
    // Compares only the start, where step 4 now appears between 3 and 5. The minimum keeps the
    // range valid if fewer than three steps were seen.
    EXPECT_EQ(std::vector(seen.begin(), seen.begin() + std::min<std::size_t>(seen.size(), 3)), (std::vector{3, 4, 5}));
    expectWonWithGuideDone(kGuideSecondMap);
}

TEST_F(TutorialTest, OnlyTheLineThatIsAskedForIsAccepted) {
    becomeNewcomer(10009);
    enterBattle(kFirstTutorialMap);
    followGuide({}, kFirstMapLineStep);

    // A line other than the one asked for is dropped: the board goes on waiting and the guide
    // stays at its step.
    drawLine({5, 6});
    EXPECT_TRUE(state().awaitsLine());
    EXPECT_EQ(guides().currentStep(), kFirstMapLineStep);
    drawLine({7, 6, 5});
    EXPECT_FALSE(state().awaitsLine());
}

TEST_F(TutorialTest, AWinAheadOfTheScriptDoesNotLeaveTheTouchesLocked) {
    becomeNewcomer(10009);
    enterBattle(kFirstTutorialMap);
    followGuide({}, 13);
    // With one hit point left, the enemy falls during step 13. The later steps then have nothing
    // to explain and must not appear, and the guide must still finish.
    battle().m_pCurEnemy->hp = 1;
    EXPECT_EQ(followGuide(), std::vector{13});
    expectWonWithGuideDone(kGuideFirstMap);
}

TEST_F(TutorialTest, AReplayHasTheTutorialHeroesAndTheScriptedCardsButNoGuideOrMagic) {
    enterBattle(kFirstTutorialMap);
    EXPECT_FALSE(guides().isRunning());
    std::vector<std::uint32_t> heroes;
    for (const Hero& hero : part<Heroes>().all()) heroes.push_back(hero.figure->unit->base.unitId);
    EXPECT_EQ(heroes, (std::vector<std::uint32_t>{10009, 20014, 30017, 40013}));

    std::vector<int> cards;
    // The first eight cards are already in the hand, so they are read there. The other 17 are
    // drawn from the battle and continue the same script, 25 in all.
    for (int slot = 0; slot < 8; ++slot) cards.push_back(part<CardBoard>().hand()[slot].combatType);
    while (cards.size() < 25) cards.push_back(battle().get_randomCombatCardIndex());
    EXPECT_EQ(cards, (std::vector{0, 1, 2, 3, 0, 1, 1, 1, 3, 1, 1, 1, 4, 3, 4, 0, 1, 2, 1, 4, 0, 1, 2, 3, 4}));

    walkToFight();
    tap(heroIconBox(0).center());
    EXPECT_FALSE(part<SkillPanels>().isPanelOpen());
}

TEST_F(TutorialTest, TheSecondMapDealsTheLeadersCardsUnlessItsJobIsUnknown) {
    // Makes a team of one leader with the given job and a new layer, so every call starts at the
    // first card of the script.
    const auto dealtWithJob = [](std::uint8_t job) {
        g_pMyInfo->units = {{.base = {.job = job}, .teamSlot = 1}};
        const Ref<CLayerCombat> screen = makeRef<CLayerCombatSecondMap>();
        std::vector<int> cards(23);
        for (int& card : cards) card = screen->get_randomCombatCardIndex();
        return cards;
    };
    // Job 2 puts its own card in many places: the fourth card is 2 where the unknown job 200 gets
    // 1, and the sixth to eighth are 2 where it gets 0.
    EXPECT_EQ(dealtWithJob(2), (std::vector{0, 1, 2, 2, 4, 2, 2, 2, 2, 2, 2, 2, 2, 3, 4, 3, 2, 2, 3, 4, 4, 1, 2}));
    EXPECT_EQ(dealtWithJob(200), (std::vector{0, 1, 2, 1, 4, 0, 0, 0, 1, 1, 1, 1, 1, 3, 4, 3, 1, 2, 3, 4, 4, 1, 2}));
}

TEST_F(TutorialTest, TheIntroductoryBattleDealsOnlySwordsAndAllowsNoMove) {
    g_nCombatMapID = 0;
    // Adds the layer to the scene that is already running, without entering the battle state, and
    // keeps its state for the wait below.
    BattleState& introState = g_pStateMgr->current()->scene()->addChild(CLayerCombatTutorial::create())->state();
    waitUntil([&] { return introState.awaitsLine(); });
    EXPECT_EQ(count(picture("combat/card_sword0.png")), 8u);
    EXPECT_FALSE(battle().canMove(0));
}

}  // namespace kavo::test
