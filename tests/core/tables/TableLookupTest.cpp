/*
 * Checks the lookups over the game tables with a handful of rows instead of the real files. The
 * functions read the global g_tables, so a test fills just the tables it needs and the fixture
 * empties them afterwards; the level functions need no rows. Some rows are given out of order or
 * twice, because which of several matching rows wins differs from lookup to lookup.
 */
#include <gmock/gmock.h>

#include "core/data/tables/GameTables.h"
#include "core/data/tables/Levels.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

class TableLookup : public testing::Test {
protected:
    void TearDown() override { g_tables = {}; }
};

TEST(Levels, UnitLevelFollowsFromExperience) {
    EXPECT_EQ(UnitTransformExp(0, kQualityC), (UnitLevel{1, 0, 212, 0}));
    // The fields are level, experience within it, experience it takes, and percent: 211 of 212 is
    // 99.5, rounded down to 99.
    EXPECT_EQ(UnitTransformExp(211, kQualityB), (UnitLevel{1, 211, 212, 99}));
    EXPECT_EQ(UnitTransformExp(212, kQualityA), (UnitLevel{2, 0, 424, 0}));
    EXPECT_EQ(UnitTransformExp(1668524581, kQualityS).level, 119u);
    // The top level has nothing left to gain, so experience beyond 1668524582 counts as that
    // total, at 100 percent.
    EXPECT_EQ(UnitTransformExp(UINT32_MAX, 0), (UnitLevel{120, 1668524582, 1668524582, 100}));

    EXPECT_EQ(UnitTransformLvl(0, kQualityC), 0u);
    EXPECT_EQ(UnitTransformLvl(119, kQualityC), 1668524582u - 1518908332u);
    EXPECT_EQ(UnitTransformLvl(120, kQualityC), 0u);
    // Levels 1 and 2 take 212 and 424, so level 3 begins at 636.
    EXPECT_EQ(unitExpAtLevel(3, kQualityC), 636u);
}

TEST(Levels, PlayerLevelStaysWithinOneToSeventy) {
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {{0, 1},           {261, 1},         {262, 2},
                                                             {1689092550, 69}, {1689092551, 70}, {UINT32_MAX, 70}};
    for (const auto& [exp, level] : cases) EXPECT_EQ(ExpToLevel(exp), level) << exp;
}

TEST_F(TableLookup, StagesAreFoundByMapGroupAndChapter) {
    EXPECT_EQ(GetMaxSceneidByFocus(101), nullptr);
    EXPECT_EQ(GetMaxUnitByActivityDetail(0, 0), nullptr);

    // Group 101 lists map 1002 before 1001, so that first row, last row and highest id can be told
    // apart: the entry map 1002 comes from the first row, the name from the last.
    g_tables.stages = {{.areaId = 1, .mapId = 1002, .groupId = 101, .groupName = "first"},
                       {.areaId = 1, .mapId = 1001, .groupId = 101, .groupName = "last"},
                       {.areaId = 1, .mapId = 1003, .groupId = 102, .isBoss = 1},
                       {.areaId = 2, .mapId = 2001, .groupId = 201},
                       {.mapId = 4020001},
                       {.mapId = 4020002}};
    EXPECT_EQ(getEnterIdByMapId(101), 1002u);
    EXPECT_EQ(GetMapNameByMapid(101), "last");
    EXPECT_EQ(GetActivityNameByMapid(1002), "first");
    EXPECT_EQ(GetFocusidBymapid(1003), 102u);
    EXPECT_TRUE(GetIsGuandiByMapid(1003));
    EXPECT_EQ(GetMaxFocusidByAreaid(1), 102u);
    EXPECT_EQ(GetMaxMapidByBigMap(1001), 1003u);
    EXPECT_EQ(GetMaxMapidbyMapid(1001), 1001u) << "rows before the map's own do not count";
    EXPECT_EQ(GetMaxMapidbyMapid(9), 0u);
    EXPECT_EQ(GetMaxSceneidByFocus(101)->mapId, 1002u);
    EXPECT_EQ(GetMaxUnitByActivityDetail(3, 1)->mapId, 4020002u);
    // Without a match the first row is returned; null came back above because the table was empty.
    EXPECT_EQ(GetMaxUnitByActivityDetail(0, 0), &g_vMapLoot.front());

    g_tables.stages.assign(90, {.groupId = 101});
    EXPECT_EQ(GetMaxStarByFocusid(101), 14);
}

TEST_F(TableLookup, FragmentsCountWhatIsMissing) {
    g_tables.units = {{.base = {.unitId = 1, .quality = kQualityA}}, {.base = {.unitId = 2, .quality = kQualityS}}};
    g_tables.fragments = {
        {7, "first", 20, 1, 50}, {7, "last", 30, 1, 40}, {8, "other", 5, 2, 10}, {9, "orphan", 5, 3, 1}};

    EXPECT_EQ(getFragByid(7).name, "last");
    EXPECT_EQ(getFragByid(6).id, 0u);
    // getFragByid takes the last row with an id, the distance the first: 20 - 15 = 5. With 25 in
    // hand the result is 0, not a negative number wrapped round.
    EXPECT_EQ(getFragDistanceByid(7, 15), 5u);
    EXPECT_EQ(getFragDistanceByid(7, 25), 0u);
    // The quality is that of the unit the fragment belongs to, here unit 1, and the lower of 50
    // and 40 wins. The orphan's unit 3 is not in the table.
    EXPECT_EQ(getMinFragByType(kQualityA), 40u);
    EXPECT_EQ(getMinFragByType(kQualityB), 0u);
}

TEST_F(TableLookup, WornItemsOfOneFamilyFormSets) {
    g_tables.weaponSets = {{.id = 1, .members = {51001, 51002, 51003, 51004}, .bonuses = {{{1}, {10}, {100}}}},
                           {.id = 2, .members = {52001, 52002}, .bonuses = {{{0, 5}}}}};
    const auto counts = [](const std::vector<WeaponTier>& sets) {
        std::vector<std::pair<std::uint32_t, std::int32_t>> result;
        for (const WeaponTier& set : sets) result.emplace_back(set.id, set.pieceCount);
        return result;
    };

    // Membership follows from a part of the id: 751902 is not listed and still belongs to set 1,
    // while 51012, close to the listed numbers, belongs to none.
    EXPECT_EQ(getWeaponTierByWeaponid(751902), &g_vWeaponTier[0]);
    EXPECT_EQ(getWeaponTierByWeaponid(51012), nullptr);
    EXPECT_EQ(getWeaponTierByWeaponid(0), nullptr) << "an empty slot must not match an unused member";
    EXPECT_THAT(counts(getWeaponTierByWeaponList(51001, 52001)), ElementsAre());
    // pieceCount is one less than the pieces worn, and sets come in the order of their first
    // piece.
    EXPECT_THAT(counts(getWeaponTierByWeaponList(52001, 51001, 51002, 52002)), ElementsAre(Pair(2, 1), Pair(1, 1)));
    EXPECT_THAT(counts(getWeaponTierByWeaponList(0, 51001, 51002, 51003)), ElementsAre(Pair(1, 2)));

    // Bonuses add up step by step: four pieces make a count of 3, hence 1 + 10 + 100.
    EXPECT_EQ(getTierPropertyByTierList(getWeaponTierByWeaponList(51001, 51002, 51003, 51004)), (SetBonus{111}));
    EXPECT_EQ(getTierPropertyByTierList(getWeaponTierByWeaponList(51001, 52001, 52002, 51004)), (SetBonus{1, 5}));
    EXPECT_EQ(getTierPropertyByTierList({{.pieceCount = -1, .bonuses = {{{1}}}}}), SetBonus{});
}

TEST(ItemNames, EachQualityHasTheColourOfItsName) {
    const std::pair<std::uint8_t, Color> cases[] = {
        {0, kWhite},
        {kQualityC, kWhite},
        {kQualityB, {0x5A, 0xF3, 0x85}},
        {kQualityA, {0xF4, 0x67, 0x86}},
        {kQualityS, {0x4B, 0xA6, 0xF1}},
        {5, kWhite},
    };
    for (const auto& [quality, colour] : cases) EXPECT_EQ(getWeaponColorByqua(quality), colour) << int{quality};
}

TEST_F(TableLookup, SkillDescriptionTakesTheValuesOfItsEffect) {
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{0, 2, 8, 9, 20, 26, 27, 28, 33, 34, 35, 36, 37, 38}, "40/"},
        {{1, 3, 4, 5, 6, 11, 17, 18, 21, 22, 23, 24, 25}, "40/3"},
        {{16}, "3/"},
        {{7, 10, 12, 15, 19, 29, 32, 39, 99}, "%d/%d"},
    };
    // The effect decides what fills the placeholders: value 40, value and duration 3, or duration
    // alone; a placeholder left over vanishes. The effects of the last row leave the text as it
    // is.
    for (const auto& [effects, text] : cases) {
        for (const int effect : effects) {
            g_tables.skills = {
                {.id = 1, .effect = SkillEffect{effect}, .duration = 3, .value = 40, .description = "%d/%d"}};
            EXPECT_EQ(GetSkillDescriptionById(1), text) << effect;
        }
    }
    // 197 + 5 characters are cut to 199. In the next case the three-byte character would end at
    // 201, and as a cut at 199 would split it, it goes whole.
    g_tables.skills = {{.id = 1, .value = 12345, .description = std::string(197, 'x') + "%d"}};
    EXPECT_EQ(GetSkillDescriptionById(1).size(), 199u);
    g_tables.skills = {{.id = 1, .description = std::string(198, 'x') + "\u9F99"}};
    EXPECT_EQ(GetSkillDescriptionById(1), std::string(198, 'x'));
    EXPECT_EQ(GetSkillDescriptionById(2), "");
}

TEST_F(TableLookup, AMonsterMayBorrowAHeroResource) {
    g_tables.units = {{.base = {.unitId = 1}, .pictureId = 10}};
    // Resource 11 exists in both tables and the monster's own wins; resource 10 is in the heroes'
    // table alone, so monster 2 borrows it.
    g_tables.monsters = {{.id = 1, .resourceId = 11}, {.id = 2, .resourceId = 10}};
    g_tables.unitResources = {{10, {"hero"}}, {11, {"hidden"}}};
    g_tables.monsterResources = {{11, {"monster"}}};

    EXPECT_EQ(getUnitResource(1, FigureKind::Hero)->name(0), "hero");
    EXPECT_EQ(getUnitResource(1, FigureKind::Monster)->name(0), "monster");
    EXPECT_EQ(getUnitResource(2, FigureKind::Monster)->name(0), "hero");
    EXPECT_EQ(getUnitResource(2, FigureKind::Monster)->name(1), "");
    // The first argument is the id of a unit, not of a resource, so 10 finds nothing.
    EXPECT_EQ(getUnitResource(10, FigureKind::Hero), nullptr);
}

}  // namespace
}  // namespace kavo::test
