/*
 * Checks quest data from raw file bytes up to the screens. Hand-built byte strings go straight to
 * the parser, while the screen tests tap through the quest list and the detail view, then read
 * back labels and the requests sent to the server. Reward lines are computed directly from a map
 * row.
 */
#include <algorithm>

#include "core/data/tables/MapTables.h"
#include "support/MainTest.h"
#include "world/quest/CLayerQuest.h"
#include "world/quest/CLayerQuestCheck.h"
#include "world/quest/CQuestMgr.h"
#include "world/quest/QuestTexts.h"

namespace kavo::test {
namespace {

using namespace std::string_literals;

// With two reward ids and one condition.
std::string questRecord(char id, const std::string& name) {
    // The fixed part is 1341 bytes and two lists follow it. A name may take at most the 260 bytes
    // from offset 4 to 263; a longer one would overwrite the byte at 264.
    std::string record(1341, '\0');
    record[0] = id;
    record.replace(4, name.size(), name);
    record[264] = 'v';
    record[277] = 42;
    record[301] = 'd';
    record[821] = 'o';
    // Each list starts with a one-byte count, and its wider numbers are little-endian: 2, then 7
    // and 8; 1, then a condition of 1, 2, 3, 4, 5. The s suffix keeps the zero bytes, at which a
    // plain literal would end.
    return record + "\2\7\0\0\0\x08\0\0\0"s + "\1\1\2\3\0\0\0\4\5\0\0\0"s;
}

TEST(QuestFileTest, ReadsWholeRecordsAndKeepsTheLastOfAnId) {
    // Filling all 260 bytes leaves no closing zero, so the reader has to stop at the field's width
    // instead of running on into the 'v'.
    const std::string fullName(260, 'n');
    const std::string file = "\xff\0\0\0"s + questRecord(1, "old") + questRecord(2, fullName) + questRecord(1, "new") +
                             questRecord(3, "cut").substr(0, 1361);
    const auto table = readQuests(file);
    ASSERT_EQ(table.size(), 2U);
    EXPECT_EQ(table.at(2).name, fullName);
    const CQuest& quest = table.at(1);
    EXPECT_EQ(quest.name + quest.detail + quest.outline, "newdo");
    EXPECT_EQ(quest.mapId, 42U);
    EXPECT_EQ(quest.reward.ids, (std::vector<std::uint32_t>{7, 8}));
    const CQuestCondi& condition = quest.conditions.at(0);
    EXPECT_EQ(
        std::tie(condition.secondKind, condition.kind, condition.value, condition.thirdKind, condition.secondValue),
        std::tuple(1, 2, 3U, 4, 5U));
    EXPECT_TRUE(readQuests("\1").empty());
}

class QuestTest : public MainTest {
protected:
    static Query listed(int row) { return button(CLayerQuest::kFirstQuestButton + row); }
    std::string content() { return textOf(tag(CLayerQuestCheck::kContent)); }
};

TEST_F(QuestTest, AQuestIsReadAndItsBattleStarted) {
    show(CLayerQuest::create(), 1000);
    screenshot("quest_list");
    tap(listed(0));
    EXPECT_EQ(textOf(tag(CLayerQuestCheck::kTitle)), "Trouble on the Road");
    EXPECT_EQ(content(), quests().getQuestData(1)->outline);
    EXPECT_FALSE(sees(button(CLayerQuestCheck::kPageUpButton)) || sees(button(CLayerQuestCheck::kMapButton)));
    tap(button(CLayerQuestCheck::kPageDownButton));
    EXPECT_EQ(std::ranges::count(content(), '\r'), 2);
    EXPECT_TRUE(content().ends_with(formatKey("questcheck_tuijiandengji", GetDituName(1003)->shownValue)));
    screenshot("quest_detail");
    tap(button(CLayerQuestCheck::kPageDownButton));
    EXPECT_TRUE(sees(textKey("questreward_gcash")) && !sees(button(CLayerQuestCheck::kPageDownButton)));
    screenshot("quest_rewards");

    // The first page has no map button, so going back from the rewards must stop at the second.
    tap(button(CLayerQuestCheck::kPageUpButton));
    tap(button(CLayerQuestCheck::kMapButton));
    EXPECT_EQ(sent(msg::BattleStart).at(0).readU32(), 1003U);
    waitForState(StateId::Combat);
}

TEST_F(QuestTest, AnIdWithoutADefinitionIsAMap) {
    show(CLayerQuest::create(), 1000);
    tap(Point(240, 570));
    EXPECT_FALSE(sees<CLayerQuestCheck>());
    tap(listed(4));
    EXPECT_EQ(textOf(tag(CLayerQuestCheck::kTitle)), GetDituName(2010)->name);
    tap(button(CLayerQuestCheck::kPageDownButton));
    EXPECT_TRUE(sees(GetDituName(2010)->groupName));
    tap(button(CLayerQuestCheck::kOkButton));
    tap(button(CLayerQuest::kReturnButton));
    EXPECT_FALSE(sees<CLayerQuest>());
}

TEST_F(QuestTest, ASleepingHeroDoesNotCompleteTheParty) {
    g_pMyInfo->GetObjectUnitInfoByid(g_pMyInfo->unitInSlot(4)->uid)->teamSlot = ObjectUnitInfo::kAsleep;
    // A packet built by hand is rewound so that parsing starts at its first value.
    quests().parseMsg(Packet(0, 0).writeU32(2).writeU8(CQuestInstance::kDone).rewind(), CQuestMgr::kOneState);
    CLayerQuestCheck* view = show(CLayerQuestCheck::create(), 1000);
    view->setQuestId(2);
    view->setLayerType(CLayerQuestCheck::LayerType::Offer);
    EXPECT_TRUE(sees(tag(CLayerQuestCheck::kDoneMark)) && !sees(tag(CLayerQuestCheck::kAcceptedMark)));
    tap(button(CLayerQuestCheck::kStartButton));
    EXPECT_TRUE(sees("zhan hun mei zhuang bei qi quan"));
    EXPECT_TRUE(sent(msg::BattleStart).empty() && !sees<CLayerQuestCheck>());
}

TEST_F(QuestTest, RewardsFillEightSlotsWithWhatTheTablesKnow) {
    Mapdiaoluounit map{.crystals = 2, .gold = 1, .stones = 3};
    map.drops = {{1, DropKind::Unit},
                 {10009, DropKind::Fragment},
                 {51001, DropKind::Equipment, 1, 10000},
                 {51001, DropKind::Equipment, 1, 9999}};
    // The list now holds ten drops. The first two yield no line, so three currency lines, two of
    // equipment and six heroes would make eleven; the result stops at eight, and the last line is
    // a hero.
    map.drops.resize(10, {10009, DropKind::Unit, 1, 10000});
    const std::vector<QuestRewardLine> lines = questRewards(map);
    ASSERT_EQ(lines.size(), 8U);
    EXPECT_EQ(lines[0].value + lines[1].value + lines[2].value, "x 1x 2x 3");
    EXPECT_EQ(lines[3].name, "Arms");
    EXPECT_EQ(lines[4].name, "Arms (chance)");
    EXPECT_TRUE(lines[4].value.ends_with("(shield)"));
    EXPECT_EQ(lines[7].name, "Hero");
}

}  // namespace
}  // namespace kavo::test
