/*
 * Tests the item bag, the item detail and the pack grid on screen, together with the functions
 * that put rewards into words. The bag tests start from a fixed set of stacks on the server and
 * use them up through taps. The pack tests add a table row with chosen contents and open its grid
 * directly. Reward contents are written as "kind,id or amount,count" entries parted by semicolons.
 */
#include <algorithm>

#include "core/data/TextConversion.h"
#include "core/data/tables/GameTables.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
#include "main/lobby/CLayerLobby2.h"
#include "render/Label.h"
#include "roster/detail/CLayerDetailDlg.h"
#include "roster/items/CLayerItemBag.h"
#include "roster/items/CLayerItemBagDetail.h"
#include "roster/items/CLayerItemDetail.h"
#include "roster/items/RewardTexts.h"
#include "support/MainTest.h"
#include "ui/widgets/CNumber.h"

namespace kavo::test {
namespace {

constexpr std::uint32_t kBlueprint = 60001;
constexpr std::uint32_t kTravellersPack = 61001;
constexpr std::uint32_t kMysteryBox = 62001;
constexpr std::uint32_t kUnknownItem = 5;

// Looks inside the grid only, since small button numbers can turn up elsewhere on the screen.
Query stackButton(int index) {
    return button(index).in(tag(CLayerItemBag::kGrid));
}

class ItemBagTest : public MainTest {
protected:
    // The order matters: openStack takes a position in this list, so 0 is the blueprint, 1 the
    // box, 2 the pack and 5 an item unknown to the tables.
    void prepare(server::Account& account) override {
        account.items = {{901, kBlueprint, 12}, {902, kMysteryBox, 1}, {903, kTravellersPack, 3},
                         {904, 61004, 128},     {905, 61002, 2},       {906, kUnknownItem, 1}};
    }

    void openStack(int index) {
        tap(button(CLayerLobby2::kItemBag).in<CLayerLobby2>());
        tap(stackButton(index));
    }

    // Item 99 is added to the table only; the player doesn't own it, and the grid therefore offers
    // no use button.
    void showPack(std::string contents) {
        g_tables.items.push_back({.id = 99, .kind = ItemKind::FixedPack, .contents = std::move(contents)});
        openPackDetail(mainScreen<CLayerLobby2>(), 99);
    }
};

TEST_F(ItemBagTest, OpeningAPackNamesEachRewardAndLowersItsStack) {
    // A full copy, because the live player data changes when the pack is opened.
    const CMyInfo before = *g_pMyInfo;
    openStack(2);
    EXPECT_TRUE(sees("5000 gold x1\n50 crystals x1\n20 stamina x1"));
    screenshot("item_detail");
    tap(button(CLayerItemDetail::kUseButton));
    EXPECT_TRUE(sees("You received:\nGold\nCrystals\nStamina"));
    EXPECT_EQ(g_pMyInfo->gold, before.gold + 5000);
    EXPECT_EQ(g_pMyInfo->crystals, before.crystals + 50);
    step(8);
    screenshot("item_used");

    tap(button(CLayerItemDetail::kBackButton));
    // One of three packs is used, so the stack's number drops to 2.
    EXPECT_EQ(find<CNumber>(ofClass<CNumber>().beside(stackButton(2)))->getNumber(), 2);
    // The fifth stack stands in the same column as the first.
    EXPECT_EQ(centerOf(stackButton(4)).x, centerOf(stackButton(0)).x);
    stepSeconds(2);
    screenshot("item_bag");
}

TEST_F(ItemBagTest, ARandomPackNamesOnlyWhatWasDrawnAndItsLastOneLeavesTheBag) {
    openStack(1);
    // Fixes the server's answer, as a random draw couldn't be compared with a set text.
    server().forceReply(Packet(msg::UseItem).writeU8(0).writeU32(kMysteryBox).writeU8(2).writeU32(20007).writeU32(1));
    tap(button(CLayerItemDetail::kUseButton));
    EXPECT_TRUE(sees(text("You received:\nEmber Tiger")));

    tap(button(CLayerItemDetail::kUseButton));
    EXPECT_FALSE(sees(picture("itemicon/62001.png").in(tag(CLayerItemBag::kGrid))));
    // The detail is still open after its stack has gone, and using it again must give the error
    // text.
    tap(button(CLayerItemDetail::kUseButton));
    EXPECT_TRUE(sees(textKey("mail_itembag_error1")));
}

TEST_F(ItemBagTest, OnlyPacksCanBeUsed) {
    openStack(0);
    EXPECT_TRUE(sees(text(GetItemBagsCellByid(kBlueprint)->description)));
    EXPECT_FALSE(sees(button(CLayerItemDetail::kUseButton)));
    tap(button(CLayerItemDetail::kBackButton));
    tap(stackButton(5));
    EXPECT_FALSE(sees(button(CLayerItemDetail::kUseButton)));
}

TEST_F(ItemBagTest, RewardsWithoutARowHaveNoWords) {
    // Of seven entries only the souls and the blueprint can be named. The others have an id that
    // isn't a number, an id without a row or an unknown kind, and are passed over. The lines carry
    // amounts and counts; the tip has bare names and no line break at its end.
    const auto rewards = stringToMailType("2,abc,1;8,30,2;5,1,1;6,60001,3;7,1,1;3,1,1;200,1,1");
    EXPECT_EQ(rewardLines(rewards), "30 souls x2\nSturdy Blueprint x3\n");
    EXPECT_EQ(receivedTip(rewards), "You received:\nSouls\nSturdy Blueprint");
}

// Each piece is cut at 199 bytes, the lines at 499 and the tip at 199, always between characters.
TEST_F(ItemBagTest, LongRewardWordsAreCutBetweenCharacters) {
    // Each letter takes two bytes in UTF-8, 300 in all, so an odd limit always falls in the middle
    // of one.
    std::string name;
    for (int letter = 0; letter < 150; ++letter) name += "\u00e9";
    std::ranges::find(g_tables.items, kBlueprint, &ccItemClass::id)->name = name;
    const std::vector<mailType> rewards(4, mailType{RewardKind::Item, kBlueprint, 3});

    // 199 bytes would split the hundredth letter, so 198 remain; the count and the line break are
    // cut off as well.
    EXPECT_EQ(rewardLines({rewards[0]}), name.substr(0, 198));
    EXPECT_EQ(rewardCaption(rewards[0]), name.substr(0, 198));
    // Two pieces fill 396 of 499 bytes. The 103 left hold 102 bytes of the third, and the fourth
    // finds no room.
    EXPECT_EQ(rewardLines(rewards), (name.substr(0, 198) + name.substr(0, 198) + name.substr(0, 102)));
    const std::string tip = receivedTip(rewards);
    EXPECT_GE(tip.size(), 198u);
    EXPECT_LE(tip.size(), 199u);
    // Asking for the full length must give it back whole, which shows that the tip doesn't end
    // inside a character.
    EXPECT_EQ(utf8Prefix(tip, tip.size()).size(), tip.size());
}

TEST_F(ItemBagTest, ThePackGridKeepsThePlacesOfRewardsThatItCannotShow) {
    // The second entry names a hero without a row and shows nothing, but keeps its place.
    showPack("4,20,1;2,7,1;1,50,1;7,70082,1;6,60001,2;5,820012,5;2,10009,1");
    const Point stamina = centerOf(picture("etc/map_packs_libao_tili.png"));
    // Three columns stand 130 points apart. The crystals are entry 2, so two columns along; the
    // blueprint is entry 4, in column 1 of the next row. If gaps were closed, the crystals would
    // move to column 1.
    EXPECT_EQ(centerOf(picture("etc/map_packs_zaixianjiangli_shuijing.png")), stamina + Point(260, 0));
    EXPECT_EQ(centerOf(picture("itemicon/60001.png")).x, stamina.x + 130);
    EXPECT_FALSE(sees(button(CLayerItemBagDetail::kUseButton).in<CLayerItemBagDetail>()));
    // A caption is one line centred under its picture, however long.
    const auto* caption = find<Label>(text("Sturdy Blueprint x2"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(centerOf(text("Sturdy Blueprint x2")), centerOf(picture("itemicon/60001.png")) + Point(0, 48));
    // Less than two font sizes high means that the text hasn't wrapped.
    EXPECT_LT(caption->getContentSize().height, 2 * caption->getFontSize());
    EXPECT_LT(find<Label>(textWith("Storm Champion Shard x5"))->getContentSize().height, 2 * 14);

    const Point fragment = centerOf(button(820012));
    // A drag that begins on an entry must scroll the grid and not count as a tap on it.
    drag(fragment, fragment - Point(0, 100));
    EXPECT_FALSE(sees<CLayerDetailDlg>());
    EXPECT_LT(centerOf(button(820012)).y, fragment.y);
}

TEST_F(ItemBagTest, EntriesOfThePackGridOpenTheirDetails) {
    showPack("2,10009,1;5,820007,5;3,53011,1;0,5000,1;7,70082,1;6,60001,2");
    screenshot("pack_detail");
    // Entries carry their reward's id as tag. A shard leads to the dialog of its hero, which has
    // to be closed before the grid can be tapped again; equipment leads to the weapon dialog.
    tap(button(820007));
    EXPECT_TRUE(sees(textWith("Ember Tiger").in<CLayerDetailDlg>()));
    tap(button(CLayerDetailDlg::kBackButton));
    tap(button(53011));
    EXPECT_TRUE(sees<HeroWeaponOperate>());
}

}  // namespace
}  // namespace kavo::test
