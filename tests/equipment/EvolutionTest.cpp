/*
 * Checks how items are fed to a weapon to raise its stage, first as plain rules and then through
 * the dialogs. The rule tests call the bonus, preview and selection code directly, without a game.
 * The fixture tests add spare items to the bag, open the evolution dialog from the bag or the
 * replacement list, pick materials and press the button, then compare the texts, the client's data
 * and the server's account. Packets pushed by hand stand for replies that ordinary play would not
 * produce, such as refusals and messages cut short.
 */
#include <gmock/gmock.h>

// The evolution dialog, and the replacement list that also opens it.
#include "BagFixture.h"
#include "equipment/WeaponIcon.h"
#include "equipment/bag/CDlgWeaponReplaceRe.h"
#include "equipment/dialogs/CWeaponUpdateOperate.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
#include "equipment/evolution/CDlgEvolution.h"
#include "ui/guide/CLeadMgr.h"

namespace kavo::test {
namespace {

using Dialog = CDlgEvolution;
using List = CDlgWeaponReplaceRe;

// The bonus grows with the level steps times the second argument: two steps times 2 at level 20
// equal one step times 4 at level 10. A step is complete one level after a multiple of nine, so
// level 9 still gives 0 and level 10 does not. Level 0 is tried because the level is unsigned and
// subtracting from it would wrap.
TEST(EvolutionRulesTest, TheBonusGrowsEveryNineLevels) {
    EXPECT_EQ(getWeaponEvolProper(20, 2, 100), 10u);
    EXPECT_EQ(getWeaponEvolProper(10, 4, 100), 10u);
    for (const unsigned level : {0, 9}) EXPECT_EQ(getWeaponEvolProper(level, 4, 100), 0u);
}

// The bars are measured within the stage that the sum reaches. 1000 + 999 stays in stage 0 at 99
// percent, while 1000 + 1000 starts stage 1 with both bars at 0. Stage 4 is the exception: it
// keeps the owned share of stage 3 and shows a full preview. The gain of 1ULL << 32 needs a 64-bit
// sum, as 32 bits would lose it. The expected 52 for 1060 of 2000 is one below the exact 53, so a
// change from fractions to whole-number arithmetic would show up here.
TEST(EvolutionRulesTest, TheBarsShowTheStageThatWouldBeReached) {
    const struct {
        std::uint32_t exp;
        std::uint64_t gain;
        int stage, current, preview;
    } cases[]{{1000, 999, 0, 50, 99},          {1000, 1000, 1, 0, 0}, {27000, 26999, 3, 25, 99},
              {27000, 1ULL << 32, 4, 25, 100}, {1060, 0, 0, 52, 52},  {0, 37080, 3, 0, 52}};
    for (const auto& expected : cases) {
        const EvolutionPreview preview = previewEvolution(expected.exp, expected.gain);
        EXPECT_EQ(preview.stage, expected.stage);
        EXPECT_EQ(preview.currentPercent, expected.current);
        EXPECT_EQ(preview.previewPercent, expected.preview);
    }
}

TEST(EvolutionRulesTest, TouchButtonsAndRequestEachHaveTheirLimit) {
    // The items point to this one row, so it has to outlive them.
    const WeaponCell row{.quality = 1, .materialExp = 50};
    std::vector<serverWeaponInfo> items(120, {.cell = &row});
    items.front().evolveExp = 1000;
    EvolutionMaterials materials(items);

    materials.toggle(119);
    // A picked item can be worth more than the materialExp of its row, here 350 against 50.
    EXPECT_EQ(materials.gain(), 350u);
    // With item 119 already picked, these 99 make 100, and the next touch is refused. Picking by
    // quality goes one further, to 101, while a request carries no more than 99 ids.
    for (std::size_t index = 0; index < 99; ++index) EXPECT_TRUE(materials.toggle(index));
    EXPECT_FALSE(materials.toggle(100));
    materials.pickQuality(1);
    EXPECT_EQ(materials.pickedCount(), 101u);
    EXPECT_EQ(materials.requestIds().size(), 99u);
}

class EvolutionTest : public BagFixture {
protected:
    static constexpr std::uint32_t kTarget = 9000;
    static constexpr std::uint32_t kDawnBoots = 54013;

    // The shield that is evolved comes first, followed by the five items that can be fed to it.
    std::vector<Spare> spares() const override {
        return {{kTarget, kRunedShield, 90}, {9001, kDawnBoots},   {9002, kDawnBoots},
                {9003, kDawnBoots},          {9004, kPlainShield}, {9005, kPlainSword}};
    }

    // The bag or list underneath can show the same items and tags, so queries are confined to the
    // dialog.
    static Query inDialog(const Query& query) { return query.in<Dialog>(); }
    static Query material(std::uint32_t cellId) { return inDialog(icon(cellId).in(tag(Dialog::kMaterialList))); }
    void press(Dialog::Tag tag) { tap(inDialog(button(tag))); }
};

TEST_F(EvolutionTest, FedItemsRaiseTheStageAndLeaveTheBag) {
    constexpr int kAttackFigure = 42;
    // Read before anything is fed, because a successful evolution overwrites the figure.
    const std::string attack = std::to_string(g_pMyInfo->weaponById(kTarget)->attr[kAttack]);
    openBag(Bag::kEvolve);
    screenshot("bag_evolve");
    tap(listed(kRunedShield));
    // Five and not six: the weapon being evolved is not offered as its own material.
    EXPECT_EQ(count(inDialog(tag(kIconPicture).in(tag(Dialog::kMaterialList)))), 5u);

    press(Dialog::kEvolveButton);
    EXPECT_TRUE(sees(textKey("dlg_evol_none")));
    press(Dialog::kAllBButton);
    EXPECT_TRUE(sees(textKey("dlg_evol_none_b")));
    press(Dialog::kAllCButton);
    EXPECT_EQ(count(selectionFrame()), 2u);
    // No item fits this button, yet pressing it still clears what the other button had picked. The
    // two plain items therefore have to be picked again below.
    press(Dialog::kAllBButton);
    EXPECT_EQ(count(selectionFrame()), 0u);

    press(Dialog::kAllCButton);
    press(Dialog::kEvolveButton);
    // The two plain items add too little to reach a new stage, but they are used up all the same.
    EXPECT_TRUE(sees(textKey("jinjiemeishengji")));
    EXPECT_FALSE(sees(listed(kPlainShield)));

    tap(material(kDawnBoots).nth(0));
    stepSeconds(3);
    screenshot("evolution");
    tap(material(kDawnBoots).nth(1));
    tap(material(kDawnBoots).nth(2));
    const std::string preview = textOf(inDialog(tag(kAttackFigure)));
    EXPECT_EQ(preview, attack + "+22");
    press(Dialog::kEvolveButton);
    EXPECT_TRUE(sees(textKey("jinjieshengji", 2)));
    EXPECT_THAT(shownMovements(*find<Dialog>()), testing::IsSupersetOf({"qianghuajin1_eft", "lingquchenggong_eft"}));
    // The figure promised before the request must equal the one shown after the server's reply.
    EXPECT_EQ(textOf(inDialog(tag(kAttackFigure))), preview);
    // Reads the server's account, not the client's copy, so it proves that the request arrived and
    // was carried out.
    EXPECT_EQ(account().weapon(kTarget)->evolveExp, 2500u);
    EXPECT_TRUE(sees(inDialog(tag(Dialog::kFinishedNotice))));
    step(15);
    screenshot("evolution_done");
    press(Dialog::kCloseButton);
    EXPECT_FALSE(sees<Dialog>());
}

TEST_F(EvolutionTest, RefusalsAndBrokenDataChangeNothing) {
    g_pMyInfo->weapons.push_back({.itemId = 9999, .cellId = 7});
    // The player owns item 9999, but its cell 7 gives the dialog nothing to show, so create
    // returns null.
    EXPECT_FALSE(Dialog::create(9999));
    show(Dialog::create(kTarget), kOverTheLobby);
    tap(material(kPlainSword));
    for (const auto& [result, key] : {std::pair{1, "dlg_no_money"}, {2, "dlg_max_level1"}, {3, "dlg_no_equip"}}) {
        push(Packet(msg::EvolveWeapon).writeU32(kTarget).writeU8(result));
        EXPECT_TRUE(sees(textKey(key)));
    }
    // Claims success but ends before the figures. They must not be read as zeros, and the picked
    // material must stay picked.
    push(Packet(msg::EvolveWeapon).writeU32(kTarget).writeU8(0));
    EXPECT_NE(g_pMyInfo->weaponById(kTarget)->attr[kAttack], 0u);
    EXPECT_EQ(count(selectionFrame()), 1u);
}

// The notice follows the button away; a reply that leaves the button where it is leaves the notice as it was.
TEST_F(EvolutionTest, OnlyTheLastStageTakesTheButtonAway) {
    show(Dialog::create(kTarget), kOverTheLobby);
    Node* notice = widget(find<Dialog>(), Dialog::kFinishedNotice);
    EXPECT_FALSE(notice->isVisible());
    // Shown by hand so that a reply which wrongly hides it would be noticed.
    notice->setVisible(true);
    Packet reply = Packet(msg::EvolveWeapon).writeU32(kTarget).writeU8(0);
    // A complete reply carries six figures after the result, then two more values. The last one is
    // 0 here, and the dialog reports that no stage was gained.
    for (int figure = 0; figure < 6; ++figure) reply.writeU32(10);
    push(reply.writeU32(100).writeU8(0));
    EXPECT_TRUE(sees(textKey("jinjiemeishengji")));
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(sees(inDialog(button(Dialog::kEvolveButton))));
}

TEST_F(EvolutionTest, TheGuideLeadsFromTheBagToTheMap) {
    // The current guide is set before its step is created. From there each tap has to be the one
    // the guide waits for, in this order.
    guides().setCurrentId(kGuideWeaponEvolve);
    guides().create(kGuideWeaponEvolve, 8, 3);
    openBag(Bag::kEvolve);
    tap(listed(kRunedShield));
    tap(material(kPlainShield));
    press(Dialog::kEvolveButton);
    waitFor(textKey("tutorial_Evolutiontech3"));
    tap(Point(240, 400));
    waitFor(textKey("returntomap"));
}

TEST_F(EvolutionTest, TheReplacementListOffersAHeroItsOwnKindWeakestFirst) {
    constexpr int kName = 6, kShare = 5, kSwap = 4;
    const auto names = tag(kName).in(tag(List::kList));
    show(List::create(leader().uid, List::kChange), kOverTheLobby);
    EXPECT_EQ(count(names), 3u);
    EXPECT_EQ(textOf(names.nth(0)), "Plain Shield");

    tap(names.nth(0));
    tap(button(kSwap).in<HeroWeaponOperate>());
    // The rows are read only after the dialog has closed, when the swap has been answered.
    waitUntilGone<HeroWeaponOperate>();
    EXPECT_LT(centerOf(textWith("Worn by")).y, centerOf(names.nth(1)).y);
    stepSeconds(3);
    screenshot("replacement_list");

    tap(button(List::kFirstTab + 3).in<List>());
    EXPECT_EQ(textOf(names), "Dawn Sabatons");
    tap(button(kShare).in<List>());
    // The link names the row first and then the player's own copy.
    Packet link = sent(msg::Chat).at(0);
    // The first byte of the chat message comes before the strings and is skipped. The reads below
    // must follow the order in which the fields were written.
    link.rewind().skip(1);
    EXPECT_EQ(link.readString(), "wuqi");
    EXPECT_EQ(link.readString(), "");
    const std::uint32_t rowId = link.readU32();
    const serverWeaponInfo* shared = g_pMyInfo->weaponById(link.readU32());
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->cellId, rowId);
    // The two numbers must differ, or the test could not tell a link that has them the wrong way
    // round.
    EXPECT_NE(shared->itemId, rowId);
    EXPECT_FALSE(sees<HeroWeaponOperate>());
}

TEST_F(EvolutionTest, TheReplacementListsTypeChoosesTheDialog) {
    List* list = show(List::create(0, List::kStrengthen), kOverTheLobby);
    tap(text("Plain Shield"));
    EXPECT_TRUE(sees<CWeaponUpdateOperate>());
    // Each list is removed before the next opens, so that the text query finds the item in the new
    // list alone.
    list->removeFromParent();

    list = show(List::create(0, List::kEvolve), kOverTheLobby);
    tap(text("Plain Shield"));
    tap(material(kPlainSword));
    press(Dialog::kEvolveButton);
    press(Dialog::kBackButton);
    // The sword was fed to the shield, so the list must have dropped it by the time the back
    // button returns to it.
    EXPECT_FALSE(sees(text("Plain Sword")));
    list->removeFromParent();

    // Without a hero there is nothing to offer for a change, although the same call with the other
    // two types lists the items.
    show(List::create(0, List::kChange), kOverTheLobby);
    EXPECT_TRUE(sees(picture("zhuangbei/knight_equipment_tab_nothing.png")));
    screenshot("replacement_list_empty");
    tap(button(List::kBackButton).in<List>());
    EXPECT_FALSE(sees<List>());
}

}  // namespace
}  // namespace kavo::test
