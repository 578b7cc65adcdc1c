/*
 * Puts buffs, chests and trigger tiles in the party's way and checks what they do to its action
 * points, life, loot and position. Each test lays out its road through enterRoad, filling the loot
 * or tile lists in the callback because the fixture empties them first. It then plays a card and
 * waits for the next turn, a fight or a picture. The party starts in column 6, so a placement in
 * column 1 lies on cell 7, and a move of three ends on cell 9.
 */
#include "RoadFixture.h"
#include "battle/fight/Heroes.h"
#include "battle/figures/CAvtAction.h"
#include "battle/figures/CAvtBuff.h"
#include "battle/figures/CAvtEnemy.h"
#include "battle/figures/CAvtItem.h"
#include "battle/figures/CAvtPlayer.h"
#include "battle/road/LootDisplay.h"
#include "battle/road/RoadEvents.h"

namespace kavo::test {
namespace {

class RoadEventsTest : public RoadFixture {
protected:
    // One tile on each cell ahead of the party.
    void enterTiles(const std::vector<actioninfo>& tiles, int moveKind) {
        CombatMap road;
        for (int column = 1; column <= std::ssize(tiles); ++column) road.actions.push_back({kTile, column, 5});
        enterRoad(road, moveKind, [&] { g_vCombatActions = tiles; });
    }
    // Sets the starting life in both places that hold it, so that effects measured by it have one
    // value to go by.
    void setLife(int now, int atStart) {
        state().life = {now, atStart};
        state().m_nPartyHPBase = atStart;
    }
};

TEST_F(RoadEventsTest, BuffsArePickedUpInPassing) {
    enterRoad({.buffs = {{kPointsBuff, 1, 5}, {kLifeBuff, 2, 5}, {kAttackBuff, 3, 5}, {kDefenceBuff, 4, 5}}},
              kMoveThreeForward, [] {
                  g_nBuffEnhanceRate = {15, 25};
              });
    setLife(100, 999);
    const int points = state().m_nAP;
    stepSeconds(2);
    screenshot("battle_road_buffs");
    walk();
    walk();

    // Two cards cost a point each and the points buff gives 3.
    EXPECT_EQ(state().m_nAP, points - 2 + 3);
    // A fifth of the starting 999 is 199.8, of which 199 is added.
    EXPECT_EQ(state().life.hp, 100 + 199);
    for (const Hero& hero : part<Heroes>().all()) {
        EXPECT_EQ(hero.figure->attackBonus, 15);
        EXPECT_EQ(hero.figure->defenceBonus, 25);
    }
    for (const CAvtBuff* buff : objects().buffs()) EXPECT_TRUE(buff->taken && !buff->isVisible()) << buff->column;
    for (const char* kind : {"ap", "recover", "atk", "def"}) {
        EXPECT_TRUE(heard(std::string("music/buffget_") + kind + ".mp3")) << kind;
    }
}

TEST_F(RoadEventsTest, PlainChestsAreTakenWithoutStopping) {
    enterRoad({.treasures = {{kPlainChest, 1, 5}, {kPlainChest, 2, 5}, {kPlainChest, 3, 5}}}, kMoveThreeForward, [] {
        // Three chests share two entries, so one chest is taken without giving anything.
        g_vTreasureLoot = {{LootKind::ActionPoints, 4}, {LootKind::Gold, 250}};
    });
    const int points = state().m_nAP;
    playMove(0);
    // Also ends if a chest wrongly opens the fight view, so that the check below fails at once
    // instead of the wait running out.
    waitUntil([this] { return state().awaitsMove() || part<RoadEvents>().isFightView(); });
    stepSeconds(1);

    EXPECT_TRUE(state().awaitsMove());
    EXPECT_EQ(partyCell(), (RoadCell{9, 5}));
    EXPECT_EQ(state().m_nAP, points - 1 + 4);
    EXPECT_EQ(part<LootDisplay>().gold(), 250);
    for (const CAvtItem* chest : objects().chests()) EXPECT_TRUE(chest->taken && !chest->isVisible());
}

TEST_F(RoadEventsTest, GrandChestsAreOpenedInTheFightView) {
    enterRoad({.treasures = {{kGrandChest, 1, 5}, {kGrandChest, 2, 5}, {kGrandChest, 3, 5}}}, kMoveThreeForward, [] {
        g_vTreasureLoot = {{LootKind::Unit, 20007}, {LootKind::ActionPoints, 4}, {LootKind::Gold, 900}};
    });
    const int points = state().m_nAP;
    playMove(0);
    waitFor(picture("combat/battle_get.png"));
    EXPECT_EQ(state().m_nCombatStep, CombatStep::Loot);
    EXPECT_TRUE(sees(picture("etc/zhanhun/battle_obtain_d_a_sword.png")));
    stepSeconds(0.4f);
    screenshot("battle_road_chest");

    // The gold's picture is up before the amount is counted, so the display still reads 0.
    waitFor(picture("combat/battle_obtain_e.png"));
    EXPECT_EQ(part<LootDisplay>().gold(), 0) << "until it has arrived";
    waitForMove();
    EXPECT_EQ(part<LootDisplay>().gold(), 900);
    EXPECT_EQ(state().m_nAP, points - 1 + 4);
    EXPECT_TRUE(sees(picture("etc/zhanhun/battle_obtain_props_fightingspirit_a_sword.png")));
    for (const CAvtItem* chest : objects().chests()) EXPECT_TRUE(chest->taken && !chest->isVisible());
}

TEST_F(RoadEventsTest, TrapsAndSpringsGoByTheStartingLife) {
    enterTiles({{TileKind::Trap, "trap_eft", 10},
                {TileKind::MagicTrap, "magictrap_eft", 10},
                {TileKind::Heal, "", 5},
                {TileKind::Nothing, "", 50}},
               kMoveOneForward);
    g_fPlayerAvoidDamageRate = {0, 0.25f};
    setLife(800, 1000);
    // The percentages are taken from the starting 1000, not from the present 800. The trap takes
    // 100, leaving 700. The magic trap would take 100 too, but a quarter is avoided, so 75 go and
    // 625 are left. Healing 5 percent adds 50, and the last tile changes nothing despite its 50.
    for (const int life : {700, 625, 675, 675}) {
        walk();
        EXPECT_EQ(state().life.hp, life);
    }
    EXPECT_TRUE(heard("music/magic_hurt.mp3"));
    for (const CAvtAction* tile : objects().triggerTiles()) EXPECT_TRUE(tile->taken && !tile->isVisible());
}

TEST_F(RoadEventsTest, ADeadlyTrapEndsTheWalkOnItsCell) {
    // The largest 32-bit value as a percentage: the damage has to kill and must not wrap round to
    // something small or negative.
    enterTiles({{TileKind::Trap, "", 0xffffffff}}, kMoveThreeForward);
    playMove(0);
    waitFor(picture("combat/battle_hpdeplete.png"));
    // Time in which a walk that had not ended would have left cell 7.
    stepSeconds(1);
    EXPECT_EQ(partyCell(), (RoadCell{7, 5}));
    EXPECT_TRUE(heard("music/magic_hurt.mp3")) << "a tile without an effect still sounds";
}

TEST_F(RoadEventsTest, ASnareHoldsThePartyForItsSeconds) {
    enterTiles({{TileKind::Pause, "snare_eft", 2}}, kMoveThreeForward);
    playMove(0);
    waitUntil([this] { return partyCell().column == 7; });
    stepSeconds(2);
    EXPECT_EQ(partyCell().column, 7);
    // The two seconds are over, and this one is enough for the remaining two cells.
    stepSeconds(1);
    EXPECT_EQ(partyCell().column, 9);
}

TEST_F(RoadEventsTest, TilesHideAnAmbushOrATreasure) {
    // The ambush names its monster by the number, while the treasure carries its loot in the entry
    // itself.
    enterTiles({{TileKind::Ambush, "", kMonster}, {TileKind::Treasure, "", 0, {LootKind::Mushroom, 1}}},
               kMoveThreeForward);
    playMove(0);
    waitForLine();
    ASSERT_EQ(battle().m_pCurEnemy->info->id, kMonster);
    EXPECT_TRUE(battle().m_pCurEnemy->isVisible());

    // The same card goes on after the fight, and so reaches the treasure on cell 8.
    playUntil([this] { return state().awaitsMove(); });
    EXPECT_EQ(partyCell(), (RoadCell{9, 5}));
    EXPECT_TRUE(sees(picture("combat/battle_obtain_props_mushrooms.png")));
    for (const CAvtAction* tile : objects().triggerTiles()) EXPECT_TRUE(tile->taken && !tile->isVisible());
}

TEST_F(RoadEventsTest, AChestThatCannotBeSeenOpeningIsOpenedAtOnce) {
    enterRoad({.treasures = {{kGrandChest, 1, 5}}}, kMoveThreeForward, [] {
        // Without its row of resources the chest has nothing to show, yet its gold must be counted
        // by the next turn.
        std::erase_if(g_tables.objectResources, [](const zhanhunziyuaninfo& row) { return row.id == kGrandChest; });
        g_vTreasureLoot = {{LootKind::Gold, 300}};
    });
    walk();
    EXPECT_EQ(partyCell(), (RoadCell{9, 5}));
    EXPECT_EQ(part<LootDisplay>().gold(), 300);
    EXPECT_TRUE(objects().chests()[0]->taken);
}

TEST_F(RoadEventsTest, ValuesOutOfRangeShowNothingAndStopNothing) {
    enterRoad({.treasures = {{kGrandChest, 1, 5}}, .buffs = {{kLifeBuff, 2, 5}}, .actions = {{kTile, 3, 5}}},
              kMoveThreeForward, [] {
                  // Changes every row, so that whichever chest or buff the road uses has a value
                  // out of range. The tile's effect name holds a path, and no effect is made from
                  // it.
                  for (baoxianginfo& chest : g_tables.chests) chest.visualKind = 3;
                  for (buffinfo& buff : g_tables.buffs) buff.type = BuffType{4};
                  g_vCombatActions = {{TileKind::Trap, "../effects/trap_eft", 1}};
              });
    EXPECT_FALSE(objects().triggerTiles()[0]->triggerEffect);
    walk();
    EXPECT_EQ(partyCell(), (RoadCell{9, 5}));
}

}  // namespace
}  // namespace kavo::test
