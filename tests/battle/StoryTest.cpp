/*
 * Drives the told parts of a battle through touches and time: the speech bubble, the warning and
 * talk before a boss, and the staged opening fight. Tests that need their own texts or road change
 * the tables in the callback given to enterBattle. What the player would see is then read from the
 * screen, while the parts of the battle tell whether a talk is open and whether the board waits
 * for a line.
 */
#include "battle/BattleFixture.h"
#include "battle/BattleLayer.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CAvtPlayer.h"
#include "battle/road/RoadObjects.h"
#include "battle/story/BossTalk.h"
#include "battle/story/Speech.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"

namespace kavo::test {
namespace {

constexpr std::uint32_t kMap = 1003;

class StoryTest : public BattleFixture {
protected:
    // Leaves nothing on the road but the boss, a few steps ahead.
    static void clearRoad() {
        CombatMap& map = *findRow(g_tables.combatMaps, &CombatMap::mapId, kMap);
        // The new row is built completely before it is assigned, so the boss id can still be read
        // from the old one. Fields not named here become empty, which removes all other
        // placements.
        map = {.mapId = kMap, .bosses = {{map.bosses.front().id, 7, 5}}};
        dealOnly(kMoveThreeForward, kCardSword);
    }

    void enterOpeningBattle() {
        // Both globals select the staged fight and must be set before the battle state is entered.
        g_nCombatMapID = kFirstTutorialMap;
        g_bOpenCG = true;
        enterBattleState();
    }

    // The bubble grows by repeating this picture, so its count measures the width.
    std::size_t segments() const { return count(picture("combat/battle_monster_speak_bg2.png")); }
};

}  // namespace

TEST_F(StoryTest, TheBubbleFitsEachTextInTurnAndThenHides) {
    enterBattle(kMap, [] { g_tables.mapSpeeches = {{kMap, {"Ten bytes.", "This one has twenty."}}}; });
    Speech& speech = part<Speech>();
    waitUntil([&] { return speech.isShown(); });
    stepSeconds(0.6f);
    EXPECT_EQ(speech.text(), "Ten bytes.");
    // The counts fit one segment for every two bytes plus one: 10 bytes give 6 and 20 give 11. The
    // 60 bytes at the end would give 31, but the bubble stops at 20.
    EXPECT_EQ(segments(), 6u);

    // A text that arrives while the bubble is still speaking does not replace the line that is due
    // next.
    speech.showSpeak("Dropped", {}, true);
    stepSeconds(0.9f);
    screenshot("battle_speech");
    EXPECT_EQ(speech.text(), "This one has twenty.");
    EXPECT_EQ(segments(), 11u);
    stepSeconds(0.7f);
    EXPECT_FALSE(speech.isShown());

    speech.updateSpeak(SpeechKind::BossDies, 0);
    stepSeconds(5);
    speech.reshowSpeak(std::string(60, 'x'));
    EXPECT_EQ(segments(), 20u);
}

TEST_F(StoryTest, TheBossIsAnnouncedAndTalksBeforeItFights) {
    enterBattle(kMap, [] {
        clearRoad();
        // Each line takes three strings, the last of them its text. The single string at the end
        // makes no full group, so the talk has four lines and closes on the tap after "Four".
        g_tables.bossTalks = {{kMap,
                               {"battle_cutin_100013", "0", "One", "battle_cutin_10009", "1", "Two", "", "0", "Three",
                                "battle_cutin_10009", "1", "Four", "a line that is cut short"}}};
    });
    playMove(0);
    waitFor(picture("combat/battle_bosscoming2.png"));
    waitFor(picture("combat/battle_bosscoming.png"));
    stepSeconds(1);
    screenshot("battle_boss_warning");
    waitForLine();
    EXPECT_FALSE(sees(picture("combat/battle_bosscoming_bg.png")));

    const Point firstPlace = centerOf(text("One"));
    tap(slotCenter(0));
    // If this tap counted, "Three" would already be on the screen below.
    tap(slotCenter(0));  // while the line is still moving
    stepSeconds(0.5f);
    EXPECT_EQ(centerOf(text("Two")), firstPlace + Point(0, 256));
    EXPECT_FALSE(sees(text("Three")));

    for (int line = 0; line < 2; ++line) {
        tap(slotCenter(0));
        stepSeconds(0.5f);
    }
    screenshot("battle_boss_talk");
    EXPECT_FALSE(sees(text("One")));
    // Three lines fit, 256 apart. The fourth pushes "One" out, moves "Two" to the first place and
    // stands 512 from it.
    EXPECT_NEAR(centerOf(text("Two")).y, firstPlace.y, 0.1f);
    EXPECT_EQ(centerOf(text("Four")), firstPlace + Point(0, 512));

    tap(slotCenter(0));
    EXPECT_FALSE(part<BossTalk>().isShown());
    EXPECT_TRUE(state().awaitsLine());
    drawLine({0});
    EXPECT_FALSE(state().awaitsLine());
}

TEST_F(StoryTest, TheOpeningBattlePlaysItselfToItsEnd) {
    enterOpeningBattle();
    EXPECT_EQ(part<Heroes>().leader().unit->base.unitId, 20003u);
    EXPECT_FALSE(battle().layer(BattleLayer::Cover).isShown()) << "no loading cover before the staged fight";
    waitUntil([this] { return state().m_nCombatStep == CombatStep::Acting; });
    screenshot("battle_opening");
    EXPECT_FALSE(sees(picture("combat/battle_bg.png")));

    waitFor(picture("cutin/cutin_bg.png"), kBattleFrames);
    EXPECT_FLOAT_EQ(find(picture("cutin/cutin_bg.png"))->boundingBox().width, 480) << "the backdrop spans the screen";
    stepSeconds(0.5f);
    screenshot("battle_opening_skill");
    // When the skill is played, every enemy on the road counts as taken and the fight is with the
    // last boss.
    for (const CAvtEnemy* enemy : part<RoadObjects>().enemies()) EXPECT_TRUE(enemy->taken);
    EXPECT_EQ(battle().m_pCurEnemy, part<RoadObjects>().lastBoss());
    EXPECT_TRUE(sees(picture("combatcg/4.png")));

    waitForState(StateId::Tutorial);
    // The staged fight leads to the tutorial without reporting a result to the server.
    EXPECT_TRUE(sent(msg::BattleResult).empty());
}

TEST_F(StoryTest, TheOpeningBattleCanBeSkipped) {
    enterOpeningBattle();
    tap(picture("combatcg/tiaoguo.png"));
    // Allows only two seconds of frames, so the state has to change soon after the tap.
    waitForState(StateId::Tutorial, 2 * kFramesPerSecond);
}

}  // namespace kavo::test
