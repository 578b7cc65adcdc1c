/*
 * Walks the party along the road and checks that cells, figures, marks, displays and fights keep
 * in step with it. playMove starts a walk that runs on over many frames, so a test then waits for
 * the next turn, for the line of a fight or for a picture before it looks at the result. Where a
 * node cannot answer the question, the colour of a screen pixel does. Placements count from column
 * 6, where the party stands at its first turn.
 */
#include "RoadFixture.h"
#include "audio/Audio.h"
#include "battle/board/CardBoard.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CAvtPlayer.h"
#include "battle/road/RoadEvents.h"
#include "battle/road/RoadHud.h"
#include "battle/road/Weather.h"
#include "input/TouchDispatcher.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"
#include "scene/Director.h"

namespace kavo::test {
namespace {

class RoadWalkTest : public RoadFixture {
protected:
    // The marks of enemies are the only red on a meadow.
    bool isMarked(Point feet) {
        // Node positions count y from the bottom and pixelAt from the top, hence the flip.
        const Rgba pixel = pixelAt({feet.x, kDesignSize.height - feet.y});
        return pixel.r > pixel.g;
    }
};

TEST_F(RoadWalkTest, ACardWalksItsPathAndTheObjectsKeepToTheirCells) {
    enterRoad({.enemies = {{kMonster, 2, 6}, {kMonster, 5, 7}, {kMonster, 3, 9}, {kMonster, 2, 4}}}, kMoveTwoUp);
    const auto& enemies = objects().enemies();
    EXPECT_EQ(partyCell(), (RoadCell{6, 5}));
    EXPECT_TRUE(sees(text("35")));
    EXPECT_EQ(enemies[0]->getPosition(), Point(340, 530));
    EXPECT_FALSE(enemies[1]->isVisible()) << "five columns ahead";
    EXPECT_FALSE(enemies[2]->isVisible()) << "four rows up";
    EXPECT_GT(enemies[3]->getZOrder(), enemies[0]->getZOrder());

    playMove(0);
    // The leader must be seen running first, or the idle check below would also pass for one that
    // never moved.
    waitUntil([this] { return part<Heroes>().leader().state() == FigureState::Running; });
    waitForMove();
    EXPECT_TRUE(part<Heroes>().leader().isIdle());
    EXPECT_EQ(partyCell(), (RoadCell{7, 7}));
    EXPECT_TRUE(sees(text("34")));
    // Column 7 of 41 puts the marker at about 100.5.
    EXPECT_NEAR(centerOf(picture("combat/battle_maplength_playerpos.png")).x, 37 + 372 * 7 / 41.0, 0.5);
    // Seen from the new cell (7, 7), the first enemy is one column ahead and one row down, the
    // second four ahead on the same row, the third two ahead and two up. The fourth is now three
    // rows down and out of sight.
    const Point places[] = {{240, 420}, {555, 480}, {330, 575}};
    for (std::size_t i = 0; i < std::size(places); ++i) {
        EXPECT_TRUE(enemies[i]->isVisible()) << i;
        EXPECT_LT((enemies[i]->getPosition() - places[i]).length(), 0.01) << i;
    }
    EXPECT_FALSE(enemies[3]->isVisible());
}

TEST_F(RoadWalkTest, AHeldCardMarksTheEnemiesOnTheBoardAndWarnsOfAFight) {
    // From row 9 the path wraps round to the second.
    enterRoad({.enemies = {{kMonster, 2, 6}, {kMonster, 3, 1}, {kMonster, 4, 8}}}, kMoveTwoUp);
    stepSeconds(2);
    const auto holdCard = [this](const std::string& shot) {
        device().touchDown(slotCenter(0));
        step();
        screenshot(shot);
        for (CAvtEnemy* enemy : objects().enemies()) {
            if (!enemy->isVisible()) continue;
            // The figure would cover the mark at its feet, so it is hidden while the pixel is
            // read. It has to be shown again, since the next call skips hidden enemies.
            enemy->setVisible(false);
            EXPECT_TRUE(isMarked(enemy->getPosition())) << shot << ", row " << enemy->row;
            enemy->setVisible(true);
        }
    };

    holdCard("battle_road_preview");
    constexpr Point kOnArrow{185, 226};
    EXPECT_GT(pixelAt(kOnArrow).g, 180) << "gold";
    // Letting go plays the card. This move and the next lead from (6, 5) over (7, 7) to (8, 9),
    // from where two rows up wraps to (9, 1), the cell of the second enemy.
    device().touchUp(slotCenter(0));
    waitForMove();
    walk();

    ASSERT_EQ(partyCell(), (RoadCell{8, 9}));
    holdCard("battle_road_preview_fight");
    EXPECT_LT(pixelAt(kOnArrow).g, 120) << "red";
    EXPECT_GT(pixelAt(kOnArrow).r, 180);
    device().touchUp(slotCenter(0));
    waitForLine();
    EXPECT_EQ(battle().m_pCurEnemy, objects().enemies()[1]);
}

TEST_F(RoadWalkTest, AWalkThatAFightInterruptsGoesOnAfterIt) {
    enterRoad({.enemies = {{kMonster, 1, 5}}}, kMoveThreeForward);
    playMove(0);
    waitForLine();
    EXPECT_EQ(partyCell(), (RoadCell{7, 5}));

    device().touchDown({380, 300});
    step();
    EXPECT_TRUE(sees(picture("etc/battle_six_bg.png")));
    device().touchUp({380, 300});
    EXPECT_FALSE(sees(picture("etc/battle_six_bg.png")));

    // The card's path was 7, 8, 9 and the fight broke in on 7; the other two cells follow without
    // a new card.
    playUntil([this] { return state().awaitsMove(); });
    EXPECT_EQ(partyCell(), (RoadCell{9, 5}));
    EXPECT_FALSE(part<RoadEvents>().isFightView());
    EXPECT_FALSE(objects().enemies()[0]->isVisible());
}

TEST_F(RoadWalkTest, BeyondTheGoalLineThePartyWalksOnToTheBoss) {
    enterRoad({.bosses = {{kMonster, 8, 5}}}, kMoveThreeForward);
    stepSeconds(2);
    screenshot("battle_road_goal");
    playMove(0);
    waitFor(picture("combat/battle_bosscoming_bg.png"));
    EXPECT_TRUE(heard("music/alarm.mp3"));
    waitForLine();
    // The card alone would end on column 9. The rest of the way is walked without another one.
    EXPECT_EQ(partyCell(), (RoadCell{15, 5}));
    EXPECT_EQ(battle().m_pCurEnemy, objects().lastBoss());
    EXPECT_EQ(audio::currentMusic(), "music/bat_boss_bgm_b.mp3");
    EXPECT_FALSE(sees(picture("combat/battle_bosscoming_bg.png")));
    EXPECT_FALSE(sees(picture("combat/battle_maplength.png")));

    stepSeconds(6);
    const Point questionMark = centerOf(picture("combat/interface_wenhao.png"));
    device().touchDown(questionMark);
    EXPECT_TRUE(sees(picture("combat/interface_shuoming.png")));
    screenshot("battle_road_rating");
    device().touchUp(questionMark);
    EXPECT_FALSE(sees(picture("combat/interface_shuoming.png")));

    // Sets the number of attacks directly, so that the rating can be read without fighting for
    // that long: one attack keeps three stars, two or three keep two, and four leave one.
    for (const auto& [attacks, stars] : {std::pair{1, 3u}, {2, 2u}, {3, 2u}, {4, 1u}}) {
        part<RoadHud>().showBossAttacks(attacks);
        EXPECT_EQ(count(picture("combat/battle_pingji_star.png")), stars) << attacks;
    }
}

TEST_F(RoadWalkTest, ASecondFingerIsIgnoredWhileTheFirstHoldsACard) {
    enterRoad({}, kMoveOneForward);
    device().touchDown(slotCenter(0));
    step();

    TouchDispatcher& touches = Director::instance().touches();
    // The dispatcher is called directly, with 1 as the second finger's number, and takes y from
    // the bottom, whereas slotCenter gives it from the top.
    const Point second{slotCenter(5).x, kDesignSize.height - slotCenter(5).y};
    touches.touchBegan(second, 1);
    step();
    touches.touchEnded(second, 1);
    step();
    EXPECT_TRUE(state().awaitsMove());
    // The first finger's card is still enlarged, so the second has neither released nor played it.
    EXPECT_EQ(part<CardBoard>().moveCard(0).getScale(), 1.25f);

    device().touchUp(slotCenter(0));
    step();
    EXPECT_EQ(state().m_nCombatStep, CombatStep::Walking);
    waitForMove();
    EXPECT_EQ(partyCell(), (RoadCell{7, 5}));
}

TEST_F(RoadWalkTest, TheLastActionPointEndsTheBattleOnTheRoad) {
    enterRoad({}, kMoveOneForward);
    // Set once the first turn has come. The last point still pays for a whole move, and the battle
    // ends after it.
    state().m_nAP = 1;
    playMove(0);
    waitFor(picture("combat/battle_apdeplete.png"));
    EXPECT_EQ(partyCell(), (RoadCell{7, 5}));
}

TEST_F(RoadWalkTest, TheBoardComesBackWithTheApplication) {
    enterRoad({}, kMoveOneForward);
    stepSeconds(2);
    constexpr Point kOnBoard{400, 380};
    // The colour must come back exactly, so the point has to lie where the picture stands still.
    const Rgba before = pixelAt(kOnBoard);
    Director::instance().notifications().post(kEventComeToBackground);
    step();
    EXPECT_NE(pixelAt(kOnBoard), before);
    Director::instance().notifications().post(kEventComeToForeground);
    step();
    EXPECT_EQ(pixelAt(kOnBoard), before);
}

TEST_F(RoadWalkTest, EveryMapHasItsPicturesAndItsWeather) {
    for (const zhanhunziyuaninfo& map : g_vdituziyuaninfo) {
        for (std::size_t name = 2; name <= 9; ++name) {
            ASSERT_TRUE(TextureCache::instance().addImage("mapres/" + map.name(name) + ".png")) << map.id;
        }
    }
    EXPECT_FALSE(createWeather(0));
    for (const int kind : {-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        // Works in both directions: kinds -1 and 5 to 10 must stand at (240, 300), and kinds 1 to
        // 4 must not.
        EXPECT_EQ(createWeather(kind)->getPosition() == Point(240, 300), kind < 0 || kind >= 5) << kind;
    }
}

class RoadSceneryTest : public RoadFixture, public testing::WithParamInterface<std::uint32_t> {};

TEST_P(RoadSceneryTest, AStoryRoadIsBuiltWithItsScenery) {
    // Calls enterBattle and not enterRoad, which would replace the map's own layout with one from
    // the test.
    enterBattle(GetParam());
    waitForMove();
    stepSeconds(4);
    EXPECT_TRUE(sees(picture("mapres/" + state().m_pMapResource->name(4) + ".png")));
    screenshot("battle_road_" + std::to_string(GetParam()));
}

// Makes a separate test of each map, and the map's number in the screenshot's name keeps their
// pictures apart.
INSTANTIATE_TEST_SUITE_P(Chapters, RoadSceneryTest, testing::Values(1004, 2003, 4002, 8001));

}  // namespace
}  // namespace kavo::test
