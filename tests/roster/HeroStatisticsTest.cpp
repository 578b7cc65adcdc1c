/*
 * Checks the arithmetic behind the detail page and the team view, and the reading of team packets,
 * on small hand-made players and units. The order of the steps is what matters most: where
 * percentages apply, when fractions are dropped and which entries count at all. The combination
 * test also fills the global tables, which the lookups by picture id read.
 */
#include "roster/detail/HeroStatistics.h"

#include <gtest/gtest.h>

#include "core/data/CMyInfo.h"
#include "core/data/tables/GameTables.h"
#include "core/net/MessageIds.h"
#include "core/net/Packet.h"
#include "roster/detail/DetailCanvas.h"
#include "roster/team/TeamMessages.h"

namespace kavo::test {
namespace {

// A unit with one figure only, its hp. Slot 0 stands for a unit outside the team.
ObjectUnitInfo hero(std::uint32_t uid, std::uint32_t unitId, std::uint32_t slot, std::uint32_t hp) {
    ObjectUnitInfo unit{.uid = uid, .base = {.unitId = unitId}, .teamSlot = slot};
    unit.base.attr[kHp].value = hp;
    return unit;
}

// Six values of 100 make 600, and six growths of 10 over 119 levels make 7140, so 7740 in all. The
// unit's growth of 77 and the row's value of 1 are decoys that must not enter.
TEST(HeroStatisticsTest, GrowthComesFromTheRowAndValuesFromTheUnit) {
    UnitInfoBase unit;
    UnitInfoBase kind;
    unit.attr.fill({.value = 100, .growth = 77});
    kind.attr.fill({.value = 1, .growth = 10});
    EXPECT_EQ(grownPower(unit, kind), 600u + 119 * 60);
}

TEST(HeroStatisticsTest, LineupRaisesTheBaseAndSetsRaiseEverything) {
    const Attributes base{1000, 0, 200};
    const Attributes flat{280};
    SetBonus sets{};
    sets[kSetHp] = 5;
    sets[kSetAttack] = 50;
    // 1000 raised by 10 percent is 1100, plus 280 is 1380, raised by the set's 5 percent is 1449.
    // Without the lineup it is 1280 and then 1344. The third attribute goes from 200 to 300 by its
    // 50 percent.
    EXPECT_EQ(finalAttributes(base, {10}, flat, sets), (Attributes{1449, 0, 300}));
    EXPECT_EQ(finalAttributes(base, {}, flat, sets), (Attributes{1344, 0, 300}));
}

TEST(HeroStatisticsTest, FlatBonusAddsWornItemsTalentsAndTheRightStones) {
    CMyInfo player;
    // Only the first item counts: the second isn't worn and the third belongs to unit 8. Its 200
    // and the 120 of the first talent level make 320.
    player.weapons = {{.ownerUnitId = 7, .equipPos = kPosArms, .attr = {200}},
                      {.ownerUnitId = 7, .equipPos = kNotWorn, .attr = {9000}},
                      {.ownerUnitId = 8, .equipPos = kPosArms, .attr = {9000}}};
    player.talentLevels[kTalentHp] = 1;
    player.stones.bonus[kStoneNormalDefence] = 30;
    player.stones.bonus[kStoneMagicAttack] = 4;
    // The stones have their own order; normal defence lands at index 4 and magic attack at index
    // 3.
    EXPECT_EQ(flatBonus(player, 7), (Attributes{320, 0, 0, 4, 30, 0}));
}

TEST(HeroStatisticsTest, LongerDescriptionsStartLower) {
    EXPECT_EQ(descriptionY(20, false), 150);
    EXPECT_EQ(descriptionY(200, false), 90);
    EXPECT_EQ(descriptionY(200, true), 75);
}

TEST(TeamFiguresTest, TotalsLoseTheirFractionAfterEachMember) {
    CMyInfo player;
    const Members members{hero(1, 1, 1, 10), hero(2, 2, 2, 10), hero(3, 3, 3, 1000)};
    const SlotPercentages percentages{{{25}, {25}}};
    player.partnerBonus[kHp] = 9;
    // 10 raised by 25 percent is 12.5 and is cut to 12 for each of two members, giving 24; cutting
    // only the sum would give 25. The raised totals leave out the third member, who has no
    // percentage, and the partner bonus.
    EXPECT_EQ(teamTotals(members, percentages, player)[kHp], 24u + 1000 + 9);
    EXPECT_EQ(raisedTotals(members, percentages, player)[kHp], 24u);
}

TEST(TeamFiguresTest, OwnedPartnersGiveSixPercent) {
    CMyInfo player;
    player.units = {hero(1, 1, 0, 100), hero(2, 2, 0, 55), hero(3, 3, 0, 1000)};
    // Six percent of 100 + 55 is 9.3, cut to 9. The 0 and the 999 match no owned unit and add
    // nothing.
    EXPECT_EQ(partnerBonusOf({1, 0, 2, 999}, player)[kHp], 9u);
    EXPECT_EQ(partnerBonusOf({3}, player)[kHp], 60u);
}

TEST(TeamFiguresTest, CombinationsGoByPictureIdAndCountPartners) {
    const auto kind = [](std::uint32_t id, std::uint32_t pictureId) {
        return UnitInfo{.base = {.unitId = id}, .pictureId = pictureId};
    };
    // Unit 11 carries picture 1 and so stands for member 1 of both lineups.
    g_tables.units = {kind(2, 2), kind(3, 3), kind(11, 1)};
    g_tables.lineups = {{.members = {1, 2}, .bonusPercent = {10}}, {.members = {1, 3}, .bonusPercent = {5, 7}}};
    CMyInfo player;
    player.units = {hero(30, 3, 0, 0)};
    const Members members{hero(10, 11, 4, 0), hero(20, 2, 1, 0)};

    EXPECT_EQ(Combinations(members, {}, player).percentages(members), (SlotPercentages{{{10}, {}, {}, {10}}}));
    // With unit 3 as a partner the second lineup is complete too, so slot 4 gets 10 + 5 = 15 and
    // 7. Results go by slot, not by the order of the members.
    EXPECT_EQ(Combinations(members, {30}, player).percentages(members), (SlotPercentages{{{10}, {}, {}, {15, 7}}}));
}

TEST(TeamMessagesTest, BadTeamsSlotsAndSleepersAreLeftOut) {
    CMyInfo player;
    player.units = {hero(1, 1, 1, 0), hero(2, 2, ObjectUnitInfo::kAsleep, 0)};
    player.teams[0] = {1, 2, 999};
    const auto teams = player.teams;

    EXPECT_FALSE(applyTeamSwitch(Packet(msg::SwitchTeam).writeU8(0).writeU8(5).rewind(), player));
    EXPECT_FALSE(applyTeamSwitch(Packet(msg::SwitchTeam).rewind(), player));
    // The packet is accepted, yet the teams must stay as they were.
    EXPECT_TRUE(applyMemberChange(Packet(msg::ChangeLineup).writeU8(0).writeU32(2).writeU8(5).rewind(), player));
    EXPECT_EQ(player.teams, teams);
    // Of the three ids in the team, 2 is asleep and 999 isn't owned, which leaves unit 1.
    EXPECT_EQ(fieldCurrentTeam(player).size(), 1u);
    EXPECT_EQ(player.teamUnitKinds, std::vector<std::uint32_t>{1});

    Partners partners{};
    // Place 12 lies outside the list, but its id must still be read past, or the pair after it
    // would be misread.
    readPartners(Packet(msg::Partners).writeU32(2).writeU8(12).writeU32(5).writeU8(1).writeU32(6).rewind(), partners);
    EXPECT_EQ(partners, (Partners{0, 6}));
}

}  // namespace
}  // namespace kavo::test
