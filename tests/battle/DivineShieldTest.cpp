/*
 * Exercises the layered shield that a line of heroes has to break before an enemy can be hurt.
 * Each test first writes a single definition into g_tables.shields and then builds a CDivineShield
 * from its id, so the order matters. IsCondition tests a line against the front layer and, on a
 * match, takes one off that layer's count; the next layer comes forward when the count reaches 0.
 * GetShieldCnt counts standing layers and not the hits they still need, and ResetShield brings the
 * layers back.
 */
#include <gtest/gtest.h>

#include "battle/rules/Combatants.h"
#include "core/data/tables/GameTables.h"

namespace kavo::test {
namespace {

constexpr std::uint32_t kShieldId = 3;
constexpr std::uint32_t kTank = 10009;

// A line of heroes, each given as job and skill level.
std::vector<AttackDetail> line(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> heroes) {
    std::vector<AttackDetail> details;
    for (const auto& [job, level] : heroes) details.push_back({.unitId = 20000 + job, .job = job, .skillLevel = level});
    return details;
}

void define(std::array<ShieldLayerInfo, 7> layers) {
    g_tables.shields = {{.id = kShieldId, .layers = std::move(layers)}};
}

}  // namespace

TEST(DivineShield, ALayerByJobTakesOnlyLinesOfThatJobEndingAtItsLevel) {
    define({{{.count = 2, .conditions = {{kJobSword, 3}}}, {.count = 1, .conditions = {{kJobStaff, 0}}}}});
    CDivineShield shield(kShieldId);
    ASSERT_EQ(shield.GetShieldCnt(), 2);

    EXPECT_FALSE(shield.IsCondition({}));
    EXPECT_FALSE(shield.IsCondition(line({{kJobSword, 3}, {kJobArrow, 3}})));
    // The last hero's level decides: levels 3 then 2 fail against the required 3, while 1 then 3
    // pass.
    EXPECT_FALSE(shield.IsCondition(line({{kJobSword, 3}, {kJobSword, 2}})));
    EXPECT_TRUE(shield.IsCondition(line({{kJobSword, 1}, {kJobSword, 3}})));
    // The first layer has a count of 2, so one matching line leaves both layers standing and the
    // second match removes it.
    EXPECT_EQ(shield.GetShieldCnt(), 2);
    EXPECT_TRUE(shield.IsCondition(line({{kJobSword, 3}})));
    ASSERT_EQ(shield.GetShieldCnt(), 1);

    // Level 0 asks for no particular combo.
    EXPECT_TRUE(shield.IsCondition(line({{kJobStaff, 1}, {kJobStaff, 2}, {kJobStaff, 5}})));
    EXPECT_FALSE(shield.HasShield());
    EXPECT_FALSE(shield.IsCondition(line({{kJobStaff, 1}})));

    shield.ResetShield();
    EXPECT_EQ(shield.GetShieldCnt(), 2);
}

TEST(DivineShield, EachLayerTakesItsKindFromItsFirstCondition) {
    define({{{.count = 1, .conditions = {{kJobShield, 0}}},
             {.count = 1, .conditions = {{kTank, 0}, {kJobSword, 0}}},
             {},
             {.count = 1, .conditions = {{5000, 0}}},
             {.count = 1}}});
    CDivineShield shield(kShieldId);
    std::vector<ShieldDetail::Kind> kinds;
    for (const ShieldDetail& layer : shield.GetCurrentShield()) kinds.push_back(layer.kind);
    using enum ShieldDetail::Kind;
    // Five layers are written but four remain, since the empty one is dropped. An id of 5000 and a
    // layer without conditions both count as by job.
    EXPECT_EQ(kinds, (std::vector{ByJob, ByHero, ByJob, ByJob}));

    // A hero anywhere in the line breaks a layer by hero, whatever the jobs.
    EXPECT_TRUE(shield.IsCondition(line({{kJobShield, 0}})));
    // The sword condition stands second in a layer by hero, so a sword line does not satisfy it.
    EXPECT_FALSE(shield.IsCondition(line({{kJobSword, 0}})));
    EXPECT_TRUE(shield.IsCondition({{.unitId = 20001, .job = 1}, {.unitId = kTank, .job = 0}}));
    EXPECT_EQ(shield.GetShieldCnt(), 2);
}

// A count is signed: one that the table gives with its top bit set is negative and never comes down to 0.
TEST(DivineShield, ALayerWithANegativeCountKeepsStanding) {
    // Read as signed 32-bit numbers, these are -1 and -2147483648.
    for (const std::uint32_t count : {0xFFFFFFFFu, 0x80000000u}) {
        define({{{.count = count, .conditions = {{kJobSword, 0}}}, {.count = 1, .conditions = {{kJobStaff, 0}}}}});
        CDivineShield shield(kShieldId);
        ASSERT_EQ(shield.GetShieldCnt(), 2);
        EXPECT_LT(shield.GetCurrentShield()[0].count, 0) << count;
        EXPECT_TRUE(shield.IsCondition(line({{kJobSword, 1}})));
        EXPECT_TRUE(shield.IsCondition(line({{kJobSword, 1}})));
        EXPECT_EQ(shield.GetShieldCnt(), 2) << count;
        EXPECT_FALSE(shield.IsCondition(line({{kJobStaff, 1}})));
    }
}

TEST(DivineShield, AMissingOrEmptyDefinitionGivesNoLayers) {
    define({});
    // The first id has a definition whose layers are all empty, the second has no row in the
    // table.
    for (const std::uint32_t id : {kShieldId, kShieldId + 1}) {
        CDivineShield shield(id);
        EXPECT_FALSE(shield.HasShield()) << id;
        EXPECT_FALSE(shield.IsCondition(line({{kJobShield, 0}})));
        shield.ResetShield();
        EXPECT_EQ(shield.GetShieldCnt(), 0);
    }

    BattleEnemy enemy;
    enemy.SetShieldbyId(0);
    EXPECT_FALSE(enemy.shield);
    EXPECT_FALSE(enemy.IsCondition(line({{kJobShield, 0}})));
    enemy.resetShield();
}

}  // namespace kavo::test
