/*
 * Checks the rules for listing, selling, levelling up, evolving and automatic choice by calling
 * their functions directly, with no screen and no server. SetUp() fills the global unit table with
 * ten made-up kinds and creates an empty player; a test then adds war souls with own() and
 * compares the uids or numbers that come back. The table has to be filled first, because
 * withExp(), atLevel() and own() copy a war soul's base from its row there. These globals outlive
 * a test, so TearDown() empties the table and drops the player.
 */
#include <gtest/gtest.h>

#include "core/data/CMyInfo.h"
#include "core/data/tables/GameTables.h"
#include "core/data/tables/Levels.h"
#include "roster/growth/AutoSelect.h"
#include "roster/growth/GrowthRules.h"
#include "roster/list/SoulListing.h"
#include "roster/list/SoulSale.h"

namespace kavo::test {
namespace {

using Uids = std::vector<std::uint32_t>;

// The values serve as unit ids, from 1 for kC to 10 for kGoldCard; an id such as 999 therefore has
// no row in the table.
enum Kind : std::uint32_t { kC = 1, kB, kA, kS, kArcherS, kGreatCard, kSuperCard, kExpCard, kEvolutionCard, kGoldCard };

class SoulRulesTest : public testing::Test {
protected:
    void SetUp() override {
        g_pMyInfo = std::make_unique<CMyInfo>();
        // Adds one row. Each kind is worth 10 as evolution material, and only kB needs evolution
        // experience, 200; the zero of the others is itself a case under test.
        const auto kind = [](Kind id, Quality quality, CardType type = {}, CardKind card = {}, Job job = kJobShield) {
            g_tables.units.push_back(
                {.base = {.unitId = id, .job = job, .cardKind = card, .quality = quality, .cardType = type},
                 .materialExp = 10,
                 .evolveExpNeeded = id == kB ? 200U : 0});
        };
        kind(kC, kQualityC);
        kind(kB, kQualityB);
        kind(kA, kQualityA);
        kind(kS, kQualityS);
        kind(kArcherS, kQualityS, {}, {}, kJobArrow);
        kind(kGreatCard, kQualityB, CardType::GreatSuccess, CardKind::GreatSuccess);
        kind(kSuperCard, kQualityA, CardType::SuperSuccess, CardKind::SuperSuccess);
        kind(kExpCard, kQualityC, CardType::Exp, CardKind::SmallExp);
        kind(kEvolutionCard, kQualityA, CardType::Evolution, CardKind::Evolution);
        kind(kGoldCard, kQualityB, CardType::Gold);
    }

    // Without the clearing, the next SetUp() would append the same ids a second time.
    // g_vecUidPartner is not reset here, so a test that fills it has to empty it.
    void TearDown() override {
        g_tables.units.clear();
        g_pMyInfo.reset();
    }

    static ObjectUnitInfo withExp(Kind kind, std::uint32_t exp) {
        return {.base = g_tables.unit(kind)->base, .exp = exp};
    }
    // One point past the threshold, so the war soul lies inside the level, not on its edge. It
    // also keeps the experience of level 1 above zero, which matters because the lists treat zero
    // experience differently.
    static ObjectUnitInfo atLevel(Kind kind, std::uint32_t level) {
        return withExp(kind, unitExpAtLevel(level, 1) + 1);
    }

    // The reference points into the player's vector, and the next own() may move its elements:
    // change the war soul at once and do not keep the reference.
    static ObjectUnitInfo& own(std::uint32_t uid, Kind kind, std::uint32_t level = 1) {
        ObjectUnitInfo& unit = g_pMyInfo->units.emplace_back(atLevel(kind, level));
        unit.uid = uid;
        return unit;
    }

    static Uids listed(const SoulQuery& query, const Uids& partners = {}) {
        Uids uids;
        for (const ObjectUnitInfo& unit : listSouls(*g_pMyInfo, partners, query)) uids.push_back(unit.uid);
        return uids;
    }
};

// By quality, ties go to the job and then the level: 4 and 3 are shields and precede the archer 2,
// though 2 has a higher level than 3. By level, the three of level 9 are ordered by quality and
// then job: 4, 2, 5. By job, the shields come by quality and then level, and the archer last.
TEST_F(SoulRulesTest, EachOrderBreaksTiesByTheOtherKeys) {
    own(1, kA, 50);
    own(2, kArcherS, 9);
    own(3, kS, 2);
    own(4, kS, 9);
    own(5, kC, 9);
    EXPECT_EQ(listed({.order = SortMode::Quality}), (Uids{4, 3, 2, 1, 5}));
    EXPECT_EQ(listed({.order = SortMode::Level}), (Uids{1, 4, 2, 5, 3}));
    EXPECT_EQ(listed({.order = SortMode::Job}), (Uids{4, 3, 1, 5, 2}));
}

// The records are ordered by their table row's quality but grouped for the next key by their own.
TEST_F(SoulRulesTest, TheNextKeyOrdersOnlyWithinARunOfTheRecordsOwnQuality) {
    own(1, kArcherS, 9);
    // The rows give quality S for all three, but the own qualities are S, A, S. That makes three
    // runs of one, so the job cannot move the shields 2 and 3 before the archer 1.
    own(2, kS, 9).base.quality = kQualityA;
    own(3, kS, 9);
    EXPECT_EQ(listed({.order = SortMode::Quality}), (Uids{1, 2, 3}));
}

// One roster, asked in eleven ways. Each war soul differs from the others in what bars it or moves
// it: a team place, a saved team, a partnership, its card type, its level or its missing
// experience.
TEST_F(SoulRulesTest, EachUseListsItsOwnCandidates) {
    own(1, kC).teamSlot = 2;
    own(2, kC).teamSlot = 1;
    own(3, kA);  // in a saved team
    own(4, kA);  // a partner
    own(5, kS);
    // With no experience it is left out of most lists. It comes last where it is already taken for
    // a team change, or where a target for growth is chosen.
    own(6, kB).exp = 0;
    own(7, kExpCard);
    own(8, kEvolutionCard);
    own(9, kB, 3);
    own(10, kB, 2);
    // Its id has no table row, so it appears in no expected list.
    own(11, kB).base.unitId = 999;
    // The current team puts 2 before 1, by slot and not by uid. War soul 3 stands in a saved team
    // only: it can be browsed or join a team, but not serve as material.
    g_pMyInfo->teams[0] = {2, 1};
    g_pMyInfo->teams[3] = {3};

    using enum PickRules;
    using enum GrowthPick;
    // excludedUid works in two ways: under Anyone it moves 10 up behind the partner, while under
    // Materials it removes 5. The evolution materials for 9, a kB, are the other kB with
    // experience and the evolution card.
    const std::pair<SoulQuery, Uids> cases[]{
        {{.maxPicks = kBrowseOnly, .rules = Anyone}, {2, 1, 3, 4, 5, 8, 9, 10, 7}},
        {{.rules = Anyone, .taken = {2, 4, 9}}, {1, 5, 3, 8, 10, 7}},
        {{.rules = Anyone, .excludedUid = 10}, {2, 1, 4, 10, 5, 3, 8, 9, 7}},
        {{.rules = TeamChange}, {5, 3, 9, 10}},
        {{.rules = TeamChange, .taken = {6}}, {5, 3, 9, 10, 6}},
        {{.rules = Materials, .excludedUid = 5}, {8, 9, 10, 7}},
        {{.rules = Decompose}, {5}},
        {{.rules = GrowthTarget, .growthPick = LevelUpTarget}, {2, 1, 4, 5, 3, 8, 9, 10, 6}},
        {{.rules = GrowthTarget, .growthPick = EvolutionTarget}, {2, 1, 4, 3, 8, 9, 10, 6}},
        {{.rules = Materials, .growthPick = LevelUpMaterials, .growthTarget = 9}, {5, 8, 10, 7}},
        {{.rules = Materials, .growthPick = EvolutionMaterials, .growthTarget = 9}, {8, 10}},
    };
    for (const auto& [query, uids] : cases) EXPECT_EQ(listed(query, {4}), uids);
}

// The price grows by a tenth for each level above the first: 100 becomes 200 at level 11. At level
// 6 a price of 7 gives 10.5, so two make 21, where truncating each would give 20. A sum too large
// for 32 bits stops at the highest value.
TEST_F(SoulRulesTest, ASaleIsTruncatedOnceAndNotForEachWarSoul) {
    const auto priced = [](std::uint32_t price, std::uint32_t level) {
        ObjectUnitInfo unit = atLevel(kC, level);
        unit.base.sellPrice = price;
        return unit;
    };
    EXPECT_EQ(salePrice({priced(100, 1)}), 100u);
    EXPECT_EQ(salePrice({priced(100, 11)}), 200u);
    EXPECT_EQ(salePrice({priced(7, 6), priced(7, 6)}), 21u);
    EXPECT_EQ(salePrice({priced(~0U, 100)}), ~0U);
}

// Of a material's experience, C passes on 10 percent, B 15, A 25 and S 35; the cost is 1200 for
// each level of each material. Two plain ones give 200 for 2 x 3 x 1200 = 7200. The great card
// adds half to the gain and the super card doubles it.
TEST_F(SoulRulesTest, TheLargestCardKindDecidesALevelUp) {
    using enum SuccessGrade;
    const ObjectUnitInfo plain = withExp(kC, 1000);  // level 3
    const ObjectUnitInfo great = withExp(kGreatCard, 0);
    EXPECT_EQ(previewLevelUp({plain, plain}), (LevelUpPreview{200, 7200, Normal}));
    EXPECT_EQ(previewLevelUp({withExp(kB, 1000), withExp(kA, 1000), withExp(kS, 1000)})->gain, 750u);
    EXPECT_EQ(previewLevelUp({plain, plain, great}), (LevelUpPreview{300, 8400, Great}));
    EXPECT_EQ(previewLevelUp({plain, withExp(kSuperCard, 0), great}), (LevelUpPreview{200, 6000, Super}));
    // The experience card's kind outranks the great card's, so the grade stays Normal and the gain
    // is the bare 100.
    EXPECT_EQ(previewLevelUp({withExp(kExpCard, 1000), great}), (LevelUpPreview{100, 4800, Normal}));
    // One blank record leaves the whole preview without a value.
    EXPECT_FALSE(previewLevelUp({plain, ObjectUnitInfo{}}));

    // The list's panel takes the B share from the material's own quality, and the others from its kind's.
    ObjectUnitInfo ownB = withExp(kA, 1000);
    ownB.base.quality = kQualityB;
    ObjectUnitInfo ownA = withExp(kB, 1000);
    ownA.base.quality = kQualityA;
    EXPECT_EQ(previewLevelUp({ownB}, shareOfListPanel)->gain, 150u);
    // Its own quality is not B, and its kind's quality is B, which this rule does not take from
    // the kind: no share applies.
    EXPECT_EQ(previewLevelUp({ownA}, shareOfListPanel)->gain, 0u);
    EXPECT_EQ(previewLevelUp({withExp(kS, 1000), plain}, shareOfListPanel)->gain, 450u);
}

// The same kind counts 7 x 10 and the card 10, which makes 80. Progress is 50 of 200, or 0.25, and
// stops at 1. A kind that needs nothing gives 0 instead of a division by zero.
TEST_F(SoulRulesTest, EvolutionCountsItsOwnKindSevenTimes) {
    EXPECT_EQ(evolutionValue(atLevel(kB, 1), {atLevel(kB, 1), atLevel(kEvolutionCard, 1)}), 80u);
    EXPECT_EQ(evolutionProgress(kB, 50), 0.25f);
    EXPECT_EQ(evolutionProgress(kB, 5000), 1);
    EXPECT_EQ(evolutionProgress(kS, 50), 0);
}

// The uids equal the levels, so the choice runs from the highest level down. At player level 10
// the bonus card takes the sixth place; at level 12 the same materials no longer justify it, and
// the war soul of level 5 goes in. No war soul 99 exists, and this choice works without a target.
TEST_F(SoulRulesTest, ABonusCardIsSpentOnlyOnMaterialsThatAreWorthIt) {
    for (std::uint32_t level = 4; level <= 10; ++level) own(level, kC, level);
    own(20, kGreatCard);
    g_pMyInfo->level = 10;
    EXPECT_EQ(AutoSelectLv(99), (Uids{10, 9, 8, 7, 6, 20}));
    g_pMyInfo->level = 12;
    EXPECT_EQ(AutoSelectLv(99), (Uids{10, 9, 8, 7, 6, 5}));
}

// Levelling takes the experience card first and then the others by level, 9 before 5; war soul 9
// qualifies twice but is listed once. Evolution takes the evolution card and the spare of the
// target's kind, and without a target nothing.
TEST_F(SoulRulesTest, TheAutomaticChoiceTakesOnlySparesAndEachOnce) {
    own(1, kB, 30);  // the target
    own(2, kB).teamSlot = 1;
    own(3, kB);
    own(4, kB);
    own(5, kA);
    own(6, kGoldCard);
    own(7, kC, 9);
    own(8, kB, 5);
    own(9, kExpCard);  // also the best card
    own(10, kEvolutionCard);
    g_pMyInfo->teams[2] = {3};
    g_vecUidPartner = {4};
    EXPECT_EQ(AutoSelectLv(1), (Uids{9, 7, 8}));
    EXPECT_EQ(AutoSelectByQuality(1), (Uids{10, 8}));
    EXPECT_EQ(AutoSelectByQuality(99), Uids{});

    // Eight experience cards are now spare, but a choice ends at six.
    for (std::uint32_t uid = 11; uid <= 17; ++uid) own(uid, kExpCard);
    EXPECT_EQ(AutoSelectLv(1), (Uids{9, 11, 12, 13, 14, 15}));
    // The next test would otherwise inherit this partner.
    g_vecUidPartner.clear();
}

}  // namespace
}  // namespace kavo::test
