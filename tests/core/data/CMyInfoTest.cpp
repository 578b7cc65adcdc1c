/*
 * Checks what the player's record works out from the data it is given: levels, talents, units,
 * team bonuses, worn equipment and stage results. Each test fills `me` and, where needed, the
 * global `g_tables`, calls the method that digests them and reads the results back. Several
 * results depend on earlier calls, since the first profile or result list after a login is no
 * news, and `forgetProgress` brings that state back.
 */
#include "core/data/CMyInfo.h"

#include <gmock/gmock.h>

#include "core/data/tables/GameTables.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;

// `uid` tells one owned hero from another, while `unitId` names its row in the tables, so two
// heroes may share the latter. Slot 0 means outside the team.
ObjectUnitInfo hero(std::uint32_t uid, std::uint32_t unitId, std::uint32_t teamSlot) {
    return {.uid = uid, .base = {.unitId = unitId}, .teamSlot = teamSlot};
}

class MyInfo : public testing::Test {
protected:
    // Two groups of two stages, with 1004 the only boss; the sums and the gate in the stage tests
    // rest on this layout.
    MyInfo() {
        g_tables.stages = {{.mapId = 1001, .groupId = 101},
                           {.mapId = 1002, .groupId = 101},
                           {.mapId = 1003, .groupId = 102},
                           {.mapId = 1004, .groupId = 102, .isBoss = 1}};
    }
    // The tables are global, so rows left here would leak into later tests of the same process.
    ~MyInfo() override { g_tables = {}; }

    void receiveExp(std::uint32_t exp) {
        me.exp = exp;
        me.ExpToLevel();
    }

    CMyInfo me;
};

TEST_F(MyInfo, ReportsALevelUpOnceAndNeverForTheFirstProfile) {
    EXPECT_EQ(me.GetNextLevelUpPercent(), 0);
    receiveExp(262 + 106);
    // Level 2 starts at 262 and level 3 at 686, a span of 424, so 106 points into it are a
    // quarter.
    EXPECT_EQ(me.level, 2);
    EXPECT_FALSE(me.levelUp);
    EXPECT_EQ(me.GetNextLevelUpPercent(), 0.25F);

    receiveExp(686);
    EXPECT_TRUE(me.levelUp);
    receiveExp(687);
    EXPECT_FALSE(me.levelUp);

    // Without this the jump from 687 to 5653 would count as a level-up.
    me.forgetProgress();
    receiveExp(5653);
    EXPECT_FALSE(me.levelUp) << "another account's level is no level-up";
}

TEST_F(MyInfo, StopsAtTheLevelCapWithoutRepeatingTheLastLevelUp) {
    // This uses up the first profile, which never reports a level-up, so the false at the end has
    // to come from the cap.
    receiveExp(0);
    receiveExp(1689092550);
    EXPECT_EQ(me.level, 69);
    receiveExp(0xFFFFFFFF);
    EXPECT_EQ(me.level, 70);
    EXPECT_EQ(me.GetNextLevelUpPercent(), 1);
    EXPECT_FALSE(me.levelUp);
}

TEST_F(MyInfo, TalentsOutsideTheTableAreWorthNothing) {
    // Level 10 is the last that has a value: 11 is worth nothing, just like -1.
    me.talentLevels = {10, -1, 5, 11, 2, 0, 3};
    EXPECT_EQ(me.GetTalentHp(), 1200);
    EXPECT_EQ(me.GetTalentHPRecover(), 0);
    EXPECT_EQ(me.GetTalentNormalAttack(), 350);
    EXPECT_EQ(me.GetTalentMagicAttack(), 0);
    EXPECT_EQ(me.GetTalentNormalDefence(), 107);
    EXPECT_EQ(me.GetTalentCriticalStrikes(), 8);
    EXPECT_EQ(CMyInfo::TalentLevelToValue(7, 1), 0);
}

TEST_F(MyInfo, ReplacesOrAppendsAUnitButNeverAnEmptyRecord) {
    me.units = {hero(1, 100, 0), hero(2, 200, 0), hero(2, 201, 0)};
    me.ChangeObjectUnitInfo(hero(1, 101, 0));
    me.ChangeObjectUnitInfo(hero(3, 300, 0));
    // An empty record has uid 0 and must not be appended.
    me.ChangeObjectUnitInfo({});
    me.DeleteObjectUnitInfoByid(2);
    me.DeleteObjectUnitInfoByid(4);

    // Of two records of one unit, the first goes.
    ASSERT_EQ(me.units.size(), 3U);
    EXPECT_EQ(me.units[0].base.unitId, 101U);
    EXPECT_EQ(me.units[1].base.unitId, 201U);
    // The pointer leads into `units` itself, so adding or removing units can invalidate it.
    EXPECT_EQ(me.GetObjectUnitInfoByid(3), &me.units[2]);
}

TEST_F(MyInfo, TheTutorialTeamTakesItsFiguresFromTheTable) {
    // Only this row exists, yet the team still comes to four units. The row gives slot 2 its job,
    // but sets neither the uid nor the skills expected below.
    g_tables.units = {{.base = {.unitId = 20014, .job = kJobSword}}};
    me.units = {hero(1, 100, 1)};
    me.doTutorialUnit();

    ASSERT_EQ(me.units.size(), 4U);
    const ObjectUnitInfo& second = *me.unitInSlot(2);
    EXPECT_EQ(second.uid, 90000002U);
    EXPECT_EQ(second.base.job, kJobSword);
    EXPECT_EQ(second.skillId, 90032U);
    EXPECT_EQ(second.skillId2, 90048U);
}

TEST_F(MyInfo, OnlyCombinationsCompleteWithinTheTeamGiveTheirBonus) {
    g_tables.lineups = {{.members = {100, 200}, .bonusPercent = {5}},
                        {.members = {100, 200, 300}, .bonusPercent = {1, 0, 7}},
                        {.members = {100, 400}, .bonusPercent = {50}},
                        {.members = {100, 500}, .bonusPercent = {50}}};
    me.units = {hero(1, 100, 1), hero(2, 200, 4), hero(3, 300, 2), hero(4, 400, 0),
                hero(5, 500, ObjectUnitInfo::kAsleep)};
    me.CalLineup();
    // The second call must give the same sums, so the bonuses are counted afresh and not added to
    // the old ones.
    me.CalLineup();

    // The entries stand for slots 1 to 4. Heroes 100 and 200 are in both complete combinations and
    // get 5 + 1 = 6, hero 300 only in the second; slot 3 is empty. Heroes 400, outside the team,
    // and 500, asleep, complete nothing.
    EXPECT_THAT(me.lineupBonus,
                ElementsAre(Attributes{6, 0, 7}, Attributes{1, 0, 7}, Attributes{}, Attributes{6, 0, 7}));
}

TEST_F(MyInfo, SumsWhatAHeroWears) {
    g_tables.weaponSets = {{.members = {51001, 51002, 51003, 51004}, .bonuses = {{{10}, {0, 20}, {0, 0, 30}}}}};
    me.units = {hero(1, 100, 3), hero(2, 200, 0)};
    me.weapons = {{.itemId = 11, .ownerUnitId = 1, .equipPos = kPosArms, .cellId = 51001, .attr = {1, 2}},
                  {.itemId = 12, .ownerUnitId = 2, .equipPos = kPosShoes, .cellId = 51004, .attr = {100}},
                  {.itemId = 13, .ownerUnitId = 1, .equipPos = kPosShoes, .cellId = 51003, .attr = {4}},
                  {.itemId = 14, .ownerUnitId = 1, .equipPos = kPosClothes, .cellId = 51002},
                  {.itemId = 15, .cellId = 51004, .attr = {100}}};

    EXPECT_EQ(me.GetWeaponOnlyidByUnitPos(1, kPosShoes), 13U);
    EXPECT_EQ(me.GetWeaponOnlyidByUnitPos(1, kPosTrousers), 0U);
    // The order is that of `weapons`, not of the positions on the body.
    EXPECT_THAT(me.GetWeaponListByUnitId(1), ElementsAre(51001, 51003, 51002));
    EXPECT_EQ(me.GetWeaponInfoByUnitId(1).attr, (Attributes{5, 2}));
    // Item 15 has no owner, so its owner id is 0 too, but its 100 must not be counted for unit 0.
    EXPECT_EQ(me.GetWeaponInfoByUnitId(0).attr, Attributes{});
    // Hero 1 wears three of the four pieces, which earns the first two bonuses. The fourth piece,
    // 51004, is there twice, but on another hero and on nobody.
    EXPECT_EQ(me.getTierBySlot(3), (SetBonus{10, 20}));
    EXPECT_EQ(me.getTierBySlot(0), SetBonus{});
}

TEST_F(MyInfo, OnlyAFirstClearAfterLoginIsNews) {
    me.storeMapResults({{7, 3}, {1001, 3}, {1004, 1}});
    EXPECT_EQ(me.newestMapId, 1004U);
    EXPECT_EQ(me.GetStarByMapid(7), 0);
    EXPECT_FALSE(me.newStageGate);

    me.forgetProgress();
    EXPECT_EQ(me.GetStarByMapid(1004), 0);
    me.storeMapResults({{1001, 1}});
    me.storeMapResults({{1001, 3}, {1002, 2}});
    EXPECT_TRUE(me.groupCompleted);
    EXPECT_FALSE(me.newStageGate);
    // The 3 stars of stage 1001 replace its earlier 1, and 1002 adds 2.
    EXPECT_EQ(me.GetMaxGetid(101), 5);

    me.storeMapResults({{1003, 0}, {1004, 1}});
    EXPECT_TRUE(me.newStageGate);
    // Stars do not decide this: 1003 is complete with none, while 1004, the newest, is not
    // complete with one.
    EXPECT_TRUE(me.isQuestCompelete(1003));
    EXPECT_FALSE(me.isQuestCompelete(1004));
    // Both ends of the range count: 2 + 0 + 1.
    EXPECT_EQ(me.GetStarByGift(1002, 1004), 3U);
}

TEST_F(MyInfo, ActivityResultsAreKeptApartAndReplaced) {
    me.storeMapResults({{2010009, 3}});
    me.storeMapResults({{999999, 1}, {1000000, 2}, {2010001, 3}, {2010002, 1}, {2020001, 2}});

    // Stage 1000000 keeps its stars but is too high to become the newest.
    EXPECT_EQ(me.newestMapId, 999999U);
    EXPECT_EQ(me.GetStarByMapid(1000000), 2);
    // The second list had activity results without this one, and they replaced the old ones as a
    // whole.
    EXPECT_EQ(me.GetActivityStarbyId(2010009), 0);
    // The id holds type 2, then 01, then the stage in four digits, so 2020001 belongs elsewhere.
    EXPECT_EQ(me.GetMaxActivityidByType(2, 1), 2010002U);
    EXPECT_EQ(me.GetTotalActivityStar(2, 1), 4U);
    EXPECT_EQ(me.GetMaxActivityidByType(2, 3), 0U);

    // However many one list of results holds, all of them count.
    constexpr std::uint32_t kFullList = 4000;
    std::vector<CMyInfo::mapres> many;
    for (std::uint32_t stage = 1; stage <= kFullList; ++stage) many.push_back({2010000 + stage, 1});
    me.storeMapResults(many);
    EXPECT_EQ(me.GetTotalActivityStar(2, 1), kFullList);
}

}  // namespace
}  // namespace kavo::test
