/*
 * Opens the item dialog HeroWeaponOperate and the comparison LayerEquipCmp above the lobby, then
 * checks the screen, the client's data in g_pMyInfo and the server's account after taps and pushed
 * packets. offer and inspect show an owned item, createForRow a bare table row, and kChatLink the
 * figures of a posted link. The comparison lies over the item dialog, which stays open beneath it,
 * so the queries own and inCompare say which of the two is meant. Cases that change heroes do so
 * before opening the dialog.
 */
#include "OwnedItemTest.h"
#include "equipment/WeaponWidgets.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
#include "equipment/dialogs/LayerEquipCmp.h"
#include "shop/CLayerShop.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/overlays/BusyCircle.h"

namespace kavo::test {
namespace {

enum Tag { kBack = 2, kExchange = 4, kEquip = 6, kShare = 8, kFirstValue = 22, kSecondValue = 32, kThirdValue = 42 };
// The comparison repeats these tags in each row, so with several heroes listed a query needs nth()
// to pick one.
enum RowTag { kRowEquip = 10, kDifference = 43 };

class ItemDialogTest : public OwnedItemTest {
protected:
    static Query own(const Query& query) { return query.in<HeroWeaponOperate>(); }
    static Query inCompare(const Query& query) { return query.in<LayerEquipCmp>(); }

    void offer(std::uint32_t id) {
        show(HeroWeaponOperate::create(id, swordsman(), HeroWeaponOperate::kOfferToHero), kOverTheLobby);
    }
    // Hero id 0 means that no hero is chosen yet; the dialog then offers kEquip, which leads to
    // the comparison, where offer gets kExchange for its fixed hero.
    void inspect(std::uint32_t id) { show(HeroWeaponOperate::create(id, 0, HeroWeaponOperate::kOwned), kOverTheLobby); }
};

TEST_F(ItemDialogTest, ShoesAreSwappedAtTheFourthPosition) {
    // Must be read before the exchange, since afterwards the same lookup would find the new boots.
    const std::uint32_t oldShoes = g_pMyInfo->GetWeaponOnlyidByUnitPos(swordsman(), kPosShoes);
    offer(kRunedBoots);
    EXPECT_TRUE(sees(own(textKey("dlg_unequiped"))));
    EXPECT_TRUE(sees(own(textKey("zhuangbeileibie2"))));
    EXPECT_TRUE(sees(own(textWith("+1% CRIT,9% ATK"))));
    EXPECT_FALSE(sees(own(button(kEquip))));
    screenshot("equipment_item");

    tap(own(button(kExchange)));
    waitUntilGone<HeroWeaponOperate>();
    EXPECT_TRUE(sees(textKey("dlg_equipweapon_sus")));
    EXPECT_EQ(item(kRunedBoots).equipPos, kPosShoes);
    EXPECT_EQ(item(oldShoes).ownerUnitId, 0u);
    EXPECT_TRUE(account().weapon(kRunedBoots)->wornBy(swordsman()));
    EXPECT_EQ(account().weapon(oldShoes)->equipPos, kNotWorn);

    // The boots are now worn by the hero they are offered to, so the dialog shows the worn mark
    // and has no exchange button.
    offer(kRunedBoots);
    EXPECT_TRUE(sees(own(picture("zhuangbei/knight_equipment_icon_equip.png"))));
    EXPECT_FALSE(sees(own(button(kExchange))));
    stepSeconds(3);
    screenshot("equipment_item_worn");
    tap(own(button(kShare)));
    waitFor(textKey("dlg_dlgshow_res0"));
    // Reads follow the order of writing: after the skip come the word "wuqi", an empty string and
    // the item's id.
    Packet link = sent(msg::Chat).at(0);
    link.rewind().skip(1);
    EXPECT_EQ(link.readString(), "wuqi");
    EXPECT_EQ(link.readString(), "");
    EXPECT_EQ(link.readU32(), kRunedBoots);
    tap(own(button(kBack)));
    EXPECT_FALSE(sees<HeroWeaponOperate>());
}

TEST_F(ItemDialogTest, OnlyPuttingOnClosesTheDialog) {
    // The result byte is left off, so that a caller can append one or send the packet cut short.
    const auto reply = [](int putOn) {
        return Packet(msg::EquipWeapon).writeU32(kPlainStaff).writeU32(swordsman()).writeU8(putOn).writeU8(kPosArms);
    };
    offer(kPlainStaff);
    tap(own(button(kExchange)));
    waitFor(textKey("dlg_wrong_job"));
    for (const auto& [result, key] : {std::pair{3, "dlg_no_equip"}, {6, "same_weapon"}}) {
        push(reply(1).writeU8(result));
        EXPECT_TRUE(sees(textKey(key)));
    }
    // A successful reply with putOn 0 takes an item off, which must leave the dialog open.
    push(reply(0).writeU8(0));
    // This packet ends before its result. A missing byte must not count as 0, or the staff would
    // be put on and the dialog closed.
    push(reply(1));
    EXPECT_TRUE(sees<HeroWeaponOperate>());
    EXPECT_FALSE(BusyCircle::current());
    EXPECT_EQ(item(kPlainStaff).ownerUnitId, 0u);
}

TEST_F(ItemDialogTest, ComparingListsTheTeamsHeroesOfTheJob) {
    // A second swordsman, who wears nothing, takes the last place in the team.
    ObjectUnitInfo novice = *g_pMyInfo->unitInSlot(kSwordsmanSlot);
    // The novice is a copy with a new uid. Items name their wearer by uid, so none of the
    // swordsman's weapons belongs to the copy.
    novice.uid = 9000;
    novice.teamSlot = 4;
    g_pMyInfo->units.push_back(novice);
    // The server needs the same hero, because the tap below asks it to put the sword on him.
    editAccount([&](server::Account& account) { account.units.push_back(novice); });
    const std::uint32_t offered = item(kPlainSword).attr[kAttack];
    const std::uint32_t worn = item(g_pMyInfo->GetWeaponOnlyidByUnitPos(swordsman(), kPosArms)).attr[kAttack];

    inspect(kPlainSword);
    tap(own(button(kEquip)));
    EXPECT_EQ(count(inCompare(button(kRowEquip))), 2u);
    // The figures are unsigned, so this relies on the worn sword being the stronger one. With 30
    // worn and 10 offered, the first row would read "-20" and the novice's "+10".
    EXPECT_EQ(textOf(inCompare(tag(kDifference)).nth(0)), "-" + std::to_string(worn - offered));
    EXPECT_EQ(textOf(inCompare(tag(kDifference)).nth(1)), "+" + std::to_string(offered));
    EXPECT_EQ(find(inCompare(tag(kDifference)).nth(1))->getColor(), kGainColor);
    EXPECT_FALSE(sees(textKey("qmv_dlg_titlename_16")));
    screenshot("equipment_compare");

    tap(inCompare(button(kRowEquip)).nth(1));
    waitUntilGone<HeroWeaponOperate>();
    EXPECT_TRUE(item(kPlainSword).wornBy(novice.uid));
}

TEST_F(ItemDialogTest, ComparingSaysWhenNoOneCanWearTheItem) {
    // Slot 0 takes the hero out of the team, and the comparison lists just the team's heroes.
    g_pMyInfo->GetObjectUnitInfoByid(swordsman())->teamSlot = 0;
    inspect(kPlainSword);
    tap(own(button(kEquip)));
    EXPECT_TRUE(sees(textKey("qmv_dlg_titlename_16")));
    EXPECT_FALSE(sees(inCompare(button(kRowEquip))));
    tap(inCompare(button(1)));
    EXPECT_FALSE(sees<LayerEquipCmp>());
    // In a dialog opened as kOwned this button closes it, whereas under kOfferToHero it posts the
    // chat link.
    tap(own(button(kShare)));
    EXPECT_FALSE(sees<HeroWeaponOperate>());
}

TEST_F(ItemDialogTest, TheGuideLeadsThroughBothDialogsToTheMap) {
    guides().setCurrentId(kGuideEquip);
    guides().create(kGuideEquip, 8, 4);
    inspect(kPlainSword);
    tap(own(button(kEquip)));
    waitFor(textKey("tutorial_equipweapon8"));
    screenshot("equipment_compare_guide");
    tap(inCompare(button(kRowEquip)));
    waitFor(textKey("tutorial_equipweapon5"));
    tap(Point(240, 400));
    waitFor(textKey("returntomap"));
}

TEST_F(ItemDialogTest, ATableRowIsOnlyShown) {
    show(HeroWeaponOperate::createForRow(kPlainSword), kOverTheLobby);
    const WeaponCell& row = *GetWeaponCellByid(kPlainSword);
    EXPECT_EQ(textOf(own(tag(kFirstValue))), std::to_string(row.baseAttr[kAttack]));
    EXPECT_EQ(textOf(own(tag(kSecondValue))), row.desc);
    EXPECT_FALSE(sees(own(tag(kThirdValue))));
    EXPECT_FALSE(sees(textKey("dlg_unequiped")));
    EXPECT_TRUE(sees(textKey("zhuangbei_xiangxi_0")));
    screenshot("equipment_item_view");

    // A successful equip reply for some other item arrives meanwhile; the back button is still
    // there to be tapped afterwards.
    push(Packet(msg::EquipWeapon).writeU32(1).writeU32(1).writeU8(1).writeU8(1).writeU8(0));
    tap(own(button(kBack)));
    EXPECT_FALSE(sees<HeroWeaponOperate>());
    // An id without a table row yields no dialog at all.
    EXPECT_FALSE(HeroWeaponOperate::createForRow(1));
}

TEST_F(ItemDialogTest, AWeaponOnSaleInTheShopCanBeInspected) {
    tapBar(LAYER_SHOP);
    tap(button(CLayerShop::kFirstTabBox + int{CLayerShop::kItemTab}));
    scrollTo(picture("weaponicon/53011.png"));
    tap(picture("weaponicon/53011.png"));
    EXPECT_TRUE(sees(own(text("Runed Sword"))));
    tap(own(button(kBack)));
    EXPECT_FALSE(sees<HeroWeaponOperate>());
}

TEST_F(ItemDialogTest, AChatLinkShowsItsOwnFiguresAndSurvivesAnUnknownRow) {
    for (const std::uint32_t id : {kPlainSword, 7u}) {
        // Index 4 is shown first and index 2 second, hence 111 and then 222. They come from the
        // link and not from the sword's row; id 7 has no row to fall back on.
        const WeaponCell posted{.id = id, .baseAttr = {0, 0, 222, 0, 111, 0}};
        auto* dialog = show(HeroWeaponOperate::create(0, 0, HeroWeaponOperate::kChatLink, &posted), kOverTheLobby);
        if (id == kPlainSword) {
            EXPECT_EQ(textOf(own(tag(kFirstValue))), "111");
            EXPECT_EQ(textOf(own(tag(kSecondValue))), "222");
        }
        // Closing now merely hides the dialog, so the pointer stays valid for the removal below,
        // which clears the stage for the next id.
        dialog->setCloseRequest([dialog] { dialog->setVisible(false); });
        tap(own(button(kBack)));
        EXPECT_FALSE(sees<HeroWeaponOperate>());
        dialog->removeFromParent();
    }
}

}  // namespace
}  // namespace kavo::test
