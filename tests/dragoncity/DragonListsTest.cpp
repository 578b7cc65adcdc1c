/*
 * Drives the city's rankings, exchange, fight log and help text through a running client and
 * checks what they show. A fixture test first enters the city, which fills the server's record
 * before the client asks for it, then opens a window from the dragon bar or the map. Forced
 * replies are queued, and tables replaced, before the tap that opens the window, because the
 * window is filled from them. The closing times and the loading of the exchange table are checked
 * without a client.
 */
#include <fstream>

#include "core/data/CMyInfo.h"
#include "core/data/File7zStream.h"
#include "core/data/PackedFile.h"
#include "core/data/tables/GameTables.h"
#include "core/data/tables/TableFiles.h"
#include "dragoncity/CDragonMainUI.h"
#include "dragoncity/DragonFixture.h"
#include "dragoncity/lists/CDragonChallengeUI.h"
#include "dragoncity/lists/CDragonExchangeUI.h"
#include "dragoncity/lists/CDragonHelpUI.h"
#include "dragoncity/rank/CDragonRankExplainUI.h"
#include "dragoncity/rank/CDragonRankUI.h"
#include "render/Label.h"
#include "roster/team/CLayerSouls.h"
#include "support/TempFolder.h"
#include "ui/widgets/CAvtIcon.h"

namespace kavo::test {
namespace {

constexpr int kLineupBackButton = 5010;
constexpr int kEastGate = 10100;
// The week's tab is taken to carry the tag right after the day's, so the two must stay neighbours
// in CDragonRankUI.
constexpr int kWeekTab = CDragonRankUI::kDayTab + 1;

class DragonListsTest : public DragonFixture {
protected:
    // Sets the points left to spend and the points earned to one value, so the same call serves
    // the exchange, which lowers score, and the rankings.
    void openWithPoints(std::uint32_t points) {
        openDragonCity(kEastGate, [points](server::DragonCity& city) { city.score = city.earned = points; });
    }
    void tapDragonBar(CDragonMainUI::Tag which) { tap(button(which).in<CDragonMainUI>()); }
    static Query inRanking(int wanted) { return tag(wanted).in<CDragonRankUI>(); }
    // The offers share one button picture and differ by tag, which is the row counted from 0:
    // offerButton(2) is the third offer.
    static Query offerButton(int row) { return button("etc/map_packs_shenmi_duihuan.png").with(tag(row)); }
};

TEST(DragonRankingTest, DaysCloseAtMidnightAndWeeksAfterSunday) {
    std::tm time{};
    time.tm_wday = 1;
    // Monday at midnight has everything ahead of it: 24 * 3600 = 86400 seconds of the day and 7 *
    // 86400 = 604800 of the week.
    EXPECT_EQ(secondsUntilClose(kDragonDayRank, time), 86400u);
    EXPECT_EQ(secondsUntilClose(kDragonWeekRank, time), 604800u);
    // std::tm counts Sunday as 0, yet here it is the last day of the week. At 23:58:30 day and
    // week therefore end together, 90 seconds later.
    time.tm_wday = 0;
    time.tm_hour = 23;
    time.tm_min = 58;
    time.tm_sec = 30;
    EXPECT_EQ(secondsUntilClose(kDragonDayRank, time), 90u);
    EXPECT_EQ(secondsUntilClose(kDragonWeekRank, time), 90u);
}

TEST_F(DragonListsTest, TheRankingsShowTheDayAndTheWeek) {
    openWithPoints(610);
    tapDragonBar(CDragonMainUI::kRankButton);
    waitFor(text("840"));
    EXPECT_EQ(textOf(inRanking(CDragonRankUI::kMyValue)), "610");
    EXPECT_EQ(textOf(inRanking(CDragonRankUI::kMyPlace)), "4");  // rank 7, in the bracket from 4
    // The last digit is left out, so that a wait of a few seconds does not miss the text. The
    // tests start at ten in the morning, 14 hours before midnight, hence 13:59:5x.
    waitFor(textWith("13:59:5").in<CDragonRankUI>());
    screenshot("dragon_ranking");

    tap(button(kWeekTab).in<CDragonRankUI>());
    EXPECT_TRUE(sees(text("5250")));
    // The 14 hours left of the day plus four whole days make 110 hours, so the countdown stands
    // just below that.
    waitFor(textWith("109:59:5"));
    scrollTo(text("3000"));
    screenshot("dragon_ranking_week");
    tap(button("friendlist/social_friend_info.png").nth(0));
    waitFor(ofClass<CLayerSouls>().in<CDragonRankUI>());
    // The line-up opened inside the ranking window, and its own back button returns to the list
    // before the rules are opened.
    tap(button(kLineupBackButton).in<CLayerSouls>());

    tap(button(CDragonRankUI::kRulesButton).in<CDragonRankUI>());
    // The rules follow the tab that is open, here the week's.
    EXPECT_TRUE(sees(textKey("dragon_rank_explain_week")));
    screenshot("dragon_ranking_rules");
    tap(button(CDragonRankExplainUI::kCloseButton).in<CDragonRankExplainUI>());
    tap(button(CDragonRankUI::kCloseButton).in<CDragonRankUI>());
    EXPECT_FALSE(sees<CDragonRankUI>());
}

// The week's first place wins the largest amounts of the table, each of which must stay on its tile.
TEST_F(DragonListsTest, TheLargestRewardAmountsStayOnTheirTiles) {
    openWithPoints(0);
    // The reply holds the player's points, the player's rank and the number of rows, then the rows
    // themselves. The one row carries the player's own name in first place.
    server().forceReply(Packet(msg::DragonWeekRanking)
                            .writeU32(900)
                            .writeU32(1)
                            .writeU32(1)
                            .writeU32(900)
                            .writeU32(3)
                            .writeU32(0)
                            .writeU32(0)
                            .writeString(g_pMyInfo->name));
    tapDragonBar(CDragonMainUI::kRankButton);
    tap(button(kWeekTab).in<CDragonRankUI>());
    const Query gold = picture("etc/map_packs_libao_jinbi.png");
    // Indices count from 0, so this waits for a second gold tile. Without the wait the loops below
    // could run over no tiles and pass without a check.
    waitFor(gold.nth(1));
    for (const char* tile : {"etc/map_packs_libao_jinbi.png", "etc/map_packs_zaixianjiangli_jinengshi.png",
                             "etc/map_packs_zaixianjiangli_shuijing.png"}) {
        for (const desktop::VisibleNode& icon : picture(tile).in<CDragonRankUI>().matches()) {
            // The digits are sprites inside the tile's own node. A digit fits when two opposite
            // corners of its box lie within the tile's box; on failure the message gives both
            // horizontal extents.
            for (const desktop::VisibleNode& digit : ofClass<Sprite>().in(*icon.node).matches()) {
                const Rect& box = digit.box;
                EXPECT_TRUE(icon.box.contains(box.origin()) && icon.box.contains({box.maxX(), box.maxY()}))
                    << tile << ": " << desktop::pictureOf(*digit.node) << " at " << box.x << ".." << box.maxX()
                    << " on " << icon.box.x << ".." << icon.box.maxX();
            }
        }
    }
    stepSeconds(1.5f);
    screenshot("dragon_ranking_first_place");
}

TEST_F(DragonListsTest, ARankWithoutABracketHasNoPlaceAndNoReward) {
    openWithPoints(0);
    // One nameless player, then nothing for all the count says.
    server().forceReply(Packet(msg::DragonDayRanking)
                            .writeU32(5)
                            .writeU32(1)
                            .writeU32(0xFFFFFFFF)
                            .writeU32(5)
                            .writeU32(0)
                            .writeU32(0)
                            .writeU32(0)
                            .writeString(""));
    // The week's reply has a rank of 9999, which falls in no bracket, and no rows at all.
    server().forceReply(Packet(msg::DragonWeekRanking).writeU32(5).writeU32(9999).writeU32(0));
    tapDragonBar(CDragonMainUI::kRankButton);
    const Query gold = picture("etc/map_packs_libao_jinbi.png");
    waitFor(gold);
    // The reply claims 0xFFFFFFFF rows but carries one, and the list must stop where the data
    // ends. The two gold tiles are as many as a reply with a single honest row brings.
    EXPECT_EQ(count(gold), 2u);
    EXPECT_EQ(textOf(inRanking(CDragonRankUI::kMyPlace)), "0");
    // A player without a name cannot be looked up, so the tap must send no request.
    tap(button("friendlist/social_friend_info.png"));
    EXPECT_TRUE(sent(msg::OtherPlayer).empty());

    tap(button(kWeekTab).in<CDragonRankUI>());
    EXPECT_EQ(textOf(inRanking(CDragonRankUI::kMyPlace)), "-");
    EXPECT_FALSE(sees(gold));

    tap(button(CDragonRankUI::kRulesButton).in<CDragonRankUI>());
    // Leaves the city while the rules are still open, which must take that window away too.
    state().goTo(LAYER_SHOP);
    step(2);
    EXPECT_FALSE(sees<CDragonRankExplainUI>());
}

TEST_F(DragonListsTest, PointsAreExchangedWhileTheyLast) {
    openWithPoints(250);
    // Copied before the exchange, since the reply changes g_pMyInfo in place.
    const std::uint32_t gold = g_pMyInfo->gold;
    tapDragonBar(CDragonMainUI::kExchangeButton);
    screenshot("dragon_exchange");
    tap(offerButton(0));
    EXPECT_TRUE(sees(textKey("msg_exchange_succeed")));
    // The first offer costs 100 points, so 250 become 150, and it brings 20000 gold.
    EXPECT_EQ(textOf(tag(CDragonExchangeUI::kScore).in<CDragonExchangeUI>().nth(0)), "150");
    EXPECT_EQ(g_pMyInfo->gold, gold + 20000);

    scrollTo(offerButton(7));
    tap(offerButton(7));
    EXPECT_TRUE(sees(textKey("msg_exchange_error1")));
    // The refusal must cost nothing: the server still holds the 150 points left by the first
    // exchange.
    EXPECT_EQ(serverCity().score, 150u);
    stepSeconds(3);
    screenshot("dragon_exchange_end");
}

TEST_F(DragonListsTest, OffersThatCannotBePicturedAreStillListed) {
    openWithPoints(0);
    g_tables.fragments.push_back({.id = 899999, .name = "Orphan", .unitId = 99999});
    // The columns are id, kind, item, amount, cost and title. Each row lacks something a picture
    // needs, yet must keep its place in the list and its button.
    g_tables.dragonExchanges = {{71, 9, 0, 1, 10, "Unknown kind"},
                                {72, 3, 99999, 1, 10, "Unknown unit"},
                                {73, 5, 0, 1, 10, "No fragment"},
                                {74, 5, 899999, 2, 10, "Fragment of nobody"}};
    tapDragonBar(CDragonMainUI::kExchangeButton);
    EXPECT_FALSE(sees(ofClass<CAvtIcon>().in<CDragonExchangeUI>()));
    EXPECT_EQ(count(textWith(" x")), 1u);
    EXPECT_TRUE(sees(textKey("msg_exchange_zhanhun", "Orphan", 2)));
    tap(offerButton(2));
    // The request names the offer's id, 73, and not its row, 2.
    EXPECT_EQ(sent(msg::DragonExchange).at(0).readU32(), 73u);
    EXPECT_TRUE(sees(textKey("msg_exchange_error2")));
}

// Zero is an ordinary fragment id and must not be read as "no fragment". The offer of item 0 in
// the test before had no match merely because no such fragment was listed.
TEST_F(DragonListsTest, AFragmentIsFoundByItsOwnIdEvenWhenThatIdIsZero) {
    openWithPoints(0);
    g_tables.fragments.push_back({.id = 0, .name = "Zeroth", .unitId = 99999});
    g_tables.dragonExchanges = {{75, 5, 0, 3, 10, "First fragment"}};
    tapDragonBar(CDragonMainUI::kExchangeButton);
    EXPECT_TRUE(sees(textKey("msg_exchange_zhanhun", "Zeroth", 3)));
}

TEST(DragonExchangeTableTest, ATitleThatFillsItsHundredBytesEndsThere) {
    // A row takes 120 bytes: numbers of four bytes from offset 0 and a title of 100 bytes from
    // offset 20. What is not written stays zero, such as the number at offset 8.
    const auto row = [](std::uint32_t id, const std::string& title) {
        std::string bytes(120, '\0');
        for (const auto& [offset, value] : {std::pair{0, id}, {4, 2u}, {12, 50u}, {16, 200u}}) {
            bytes.replace(offset, 4, reinterpret_cast<const char*>(&value), 4);
        }
        return bytes.replace(20, title.size(), title);
    };
    const std::uint32_t rows = 2;
    // The first title fills bytes 20 to 119 and has no closing zero. A reader that looked for one
    // would run on into the id of the next row.
    const std::string payload = std::string(reinterpret_cast<const char*>(&rows), 4) + row(7, std::string(100, 'a')) +
                                row(8, "Dragon's crystals");
    TempFolder folder;
    const std::string path = folder / "dragonscore.bin";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before it is read back.
    std::ofstream(path, std::ios::binary) << PackedFile{0, payload}.pack().value();
    File7zStream stream(File7zStream::Mode::ReadPath, path);
    GameTables tables;
    LoadScoreexchange(stream, tables);

    ASSERT_EQ(tables.dragonExchanges.size(), 2u);
    EXPECT_EQ(tables.dragonExchanges[0].title, std::string(100, 'a'));
    // The second row's values come out right only if the reader advances by exactly 120 bytes.
    EXPECT_EQ(tables.dragonExchanges[1].id, 8u);
    EXPECT_EQ(tables.dragonExchanges[1].cost, 200u);
    EXPECT_EQ(tables.dragonExchanges[1].title, "Dragon's crystals");
}

TEST_F(DragonListsTest, TheLogTellsWinsFromDefeats) {
    openDragonCity(kEastGate, [](server::DragonCity& city) {
        city.fights = {{"Aldo Dawn", kEastGate, true, kStartTime}, {"Brina Dawn", kEastGate, false, kStartTime}};
    });
    tap(button(CDragonBigMap::kRecordButton).in<CDragonBigMap>());
    const std::string me = account().name;
    waitFor(textKey("dragon_challenge_record1", me, "Aldo Dawn"));
    EXPECT_TRUE(sees(textKey("dragon_challenge_record2", me, "Brina Dawn")));
    EXPECT_EQ(count(textKey("dragon_challenge_record3", 100)), 2u) << "every fight is worth the same stake";
    screenshot("dragon_log");

    std::string rival;
    // The letter takes two bytes in UTF-8, so the name alone has 300 bytes and cannot fit in the
    // line.
    for (int letter = 0; letter < 150; ++letter) rival += "\u00e9";
    push(Packet(msg::DragonChallengeLog).writeU32(1).writeString(me).writeString(rival).writeU8(1).writeString(""));
    const std::string whole = formatKey("dragon_challenge_record1", me, rival);
    const std::string shown = textOf(textWith("\u00e9\u00e9"));
    // The closing zero leaves 199 bytes for text, and one more is given up when the last letter
    // would be split, hence 198 or 199.
    EXPECT_GE(shown.size(), 198u);
    EXPECT_LE(shown.size(), 199u) << "a line is composed in 200 bytes";
    EXPECT_EQ(shown, whole.substr(0, shown.size()));
    // In UTF-8 the bytes inside a character have the form 10xxxxxx. The first byte left out must
    // not be one, or the cut would have split a letter.
    EXPECT_NE(static_cast<unsigned char>(whole[shown.size()]) & 0xC0, 0x80) << "and cut between characters";

    // A new log replaces the old one, so an empty one clears the list.
    push(Packet(msg::DragonChallengeLog).writeU32(0));
    EXPECT_FALSE(sees("Aldo Dawn"));
    tap(button(CDragonChallengeUI::kCloseButton).in<CDragonChallengeUI>());
    EXPECT_FALSE(sees<CDragonChallengeUI>());
}

TEST_F(DragonListsTest, TheHelpTextScrolls) {
    openDragonCity(kEastGate);
    tapDragonBar(CDragonMainUI::kHelpButton);
    const Node& rules = waitFor(textKey("dragon_help_info"));
    const float foot = rules.convertToWorldSpace({}).y;
    screenshot("dragon_help");
    // The finger moves 150 points up the screen, while world coordinates grow upward, so the
    // text's y must rise. Asking for just over 100 leaves room for the start of the drag.
    drag({240, 600}, {240, 450});
    EXPECT_GT(rules.convertToWorldSpace({}).y, foot + 100);
    tap(button(CDragonHelpUI::kCloseButton).in<CDragonHelpUI>());
    EXPECT_FALSE(sees<CDragonHelpUI>());
}

}  // namespace
}  // namespace kavo::test
