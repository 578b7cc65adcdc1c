/*
 * Opens the handbook from its lobby button and checks what it draws: the colours of the icons, the
 * progress text, the tabs, the boxes and the line-up names. What the screen should show is taken
 * from Handbook's own static lists, so the expected counts follow the game tables. Only the last
 * test opens no screen: it swaps in small tables and reads a packet directly. The account has to
 * be edited before open(), since the tests read the screen as it first appears.
 */
#include "core/data/tables/GameTables.h"
#include "main/lobby/CLayerLobby2.h"
#include "main/system/CLayerPicture.h"
#include "render/Label.h"
#include "support/MainTest.h"
#include "ui/widgets/CAvtIcon.h"
#include "widgets/MenuItem.h"
#include "widgets/TableView.h"

namespace kavo::test {
namespace {

constexpr int kHeroesTab = 63200;
constexpr int kBackButton = 63010;

class HandbookTest : public MainTest {
protected:
    // Waits for an icon and not just for the layer, so callers may look up icons at once.
    void open() {
        tap(button(CLayerLobby2::kHandbook).in<CLayerLobby2>());
        waitFor(ofClass<CAvtIcon>().in<CLayerPicture>());
    }
};

TEST_F(HandbookTest, OnlyCollectedEntriesAreInColour) {
    const std::vector<std::uint32_t> best = Handbook::entries(HandbookCategory::Heroes, 0);
    // The second id is in no list, so the progress must still say 1 and not 2.
    editAccount([&](server::Account& account) { account.collectedUnits = {best[0], 123456789}; });
    open();
    EXPECT_TRUE(sees(textKey("pic_wcd", 1, best.size())));
    const Query icon = ofClass<CAvtIcon>().in<CLayerPicture>();
    EXPECT_EQ(find(icon.nth(0))->getColor(), kWhite);
    EXPECT_NE(find(icon.nth(1))->getColor(), kWhite);

    tap(button("system/collect_pic/a4.png"));
    EXPECT_TRUE(sees(textKey("pic_wcd", 0, Handbook::entries(HandbookCategory::Heroes, 3).size())));
}

TEST_F(HandbookTest, EveryCategoryShowsAndClosingEndsTheMonsterMode) {
    open();
    screenshot("handbook_heroes");
    tap(button("system/collect_pic/button_receive_gray.png").nth(0));
    EXPECT_TRUE(sees(textKey("zanweikaifang")));
    stepSeconds(2.5f);

    // The loop increments before it taps, so the three tabs are 63201 to 63203.
    int tab = kHeroesTab;
    for (const char* name : {"handbook_special", "handbook_equipment", "handbook_monsters"}) {
        tap(button(++tab));
        screenshot(name);
        EXPECT_GT(count(ofClass<MenuItem>().in<TableView>()), 8u) << name;
    }
    // The flag is a global that the last tab, the monsters, leaves set; it would outlast the
    // screen if closing did not clear it.
    EXPECT_TRUE(g_bIsPicMonster);
    EXPECT_FALSE(sees(button("system/collect_pic/a4.png")));
    tap(button(kBackButton));
    EXPECT_FALSE(g_bIsPicMonster);
}

TEST_F(HandbookTest, RowsHaveTheirBoxAndLineupRowsNameTheirLineupOnTheRight) {
    const std::vector<const LineUp*> lineups = Handbook::lineups(HandbookCategory::Heroes, 0);
    ASSERT_FALSE(lineups.empty());
    open();
    for (const desktop::VisibleNode& icon : ofClass<CAvtIcon>().in<CLayerPicture>().matches()) {
        EXPECT_EQ(icon.node->getParent()->getContentSize(), Size(437, 162));
    }
    // The cast gives null both when no such text is shown and when the node is no Label, so the
    // assertion must come before the use.
    const auto* name = dynamic_cast<const Label*>(find(text(lineups[0]->name).in<TableView>()));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getHorizontalAlignment(), TextAlignment::Right);
}

// A publisher's progress text that runs long.
class LongProgressTextTest : public HandbookTest {
protected:
    void configure(desktop::Options& options) override {
        HandbookTest::configure(options);
        std::string words;
        // Thirty times 13 characters make 390, well past the limit whatever the numbers are.
        for (int word = 0; word < 30; ++word) words += " heroes found";
        replaceText("pic_wcd", "%d of %d" + words);
    }
};

TEST_F(LongProgressTextTest, IsComposedInTwoHundredCharacters) {
    open();
    // The shown text begins with the collected count; std::stoi stops at the first character that
    // is no digit, so the whole text can be rebuilt from it.
    const std::string shown = textOf(textWith(" heroes found").in<CLayerPicture>());
    const std::string whole =
        formatKey("pic_wcd", std::stoi(shown), Handbook::entries(HandbookCategory::Heroes, 0).size());
    ASSERT_GT(whole.size(), 199U);
    EXPECT_EQ(shown, whole.substr(0, 199));
}

TEST_F(HandbookTest, LineupsComeFirstAndBadTableValuesAreSkipped) {
    const auto unit = [](std::uint32_t id, std::uint8_t quality) {
        return UnitInfo{.base = {.unitId = id, .quality = quality}};
    };
    // Units 4 and 5, of quality 9 and 0, fall in no group, and line-up 7 does not exist. Line-up 0
    // gives 3 and 1 in its own order, and unit 2 follows as the one left over.
    g_tables.units = {unit(1, 4), unit(2, 4), unit(3, 4), unit(4, 9), unit(5, 0)};
    g_tables.lineups = {{.members = {3, 1}}};
    g_tables.handbookLineupsS = {7, 0};
    EXPECT_EQ(Handbook::entries(HandbookCategory::Heroes, 0), (std::vector<std::uint32_t>{3, 1, 2}));

    Handbook handbook;
    // The 900 is far more than the four ids that follow, and ids 4 and 5 belong to no group, so
    // just the two 2s remain.
    handbook.readCollection(
        Packet(msg::Handbook).writeU8(0).writeU16(900).writeU32(4).writeU32(5).writeU32(2).writeU32(2).rewind());
    // An id reported twice is counted twice.
    EXPECT_EQ(handbook.collected(HandbookCategory::Heroes, 0), (std::vector<std::uint32_t>{2, 2}));
}

}  // namespace
}  // namespace kavo::test
