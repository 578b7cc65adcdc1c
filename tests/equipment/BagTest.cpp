/*
 * Plays the equipment bag through its screens: wearing, strengthening, forging and selling items,
 * and the guides that lead there. A test taps what a player would tap, then compares what is shown
 * with the client's data in `g_pMyInfo` and `g_pItemBag`, the test server's account, and the
 * requests sent. Replies can also be pushed by hand, to bring in cases that the taps do not.
 * Client and account are separate copies, and some tests change just one of them to make the two
 * disagree.
 */
#include "BagFixture.h"
#include "core/data/ccItemBags.h"
#include "core/data/tables/MapTables.h"
#include "equipment/WeaponIcon.h"
#include "equipment/dialogs/CDlgReSureTip.h"
#include "equipment/dialogs/CDlgWeaponRule.h"
#include "equipment/dialogs/CWeaponUpdateOperate.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
#include "equipment/dialogs/LayerEquipCmp.h"
#include "main/system/CLayerSystem.h"
#include "roster/detail/CLayerDetail.h"
#include "roster/items/CLayerItemDetail.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/overlays/BusyCircle.h"
#include "ui/text/TextStyle.h"
#include "ui/widgets/CCheckBox.h"

namespace kavo::test {
namespace {

// Values repeat, as 2 and 3 do, because a tag has a meaning only within its own dialog. Each
// lookup therefore has to name the dialog with `in`.
enum DialogTag { kOk = 2, kNo = 3, kDialogBack = 2, kStrengthen = 3, kSwap = 4, kEquip = 6, kRowEquip = 10 };
// These sit in the bag itself and are looked up with `inBag` or `tapBagButton`.
enum ForgeTag {
    kBlueprintButton = 505,
    kResultSlot = 509,
    kPieces = 510,
    kBlueprints = 511,
    kReadyMark = 552,
    kStart = 800
};

constexpr std::uint32_t kDawnBlueprint = 60003;

Query wornMark() {
    return picture("zhuangbei/knight_equipment_icon_equip.png");
}

Query nothingNotice() {
    return picture("zhuangbei/knight_equipment_tab_nothing.png");
}

class BagTest : public BagFixture {
protected:
    // With the leader's four, eleven items for shield bearers.
    std::vector<Spare> spares() const override {
        // Seven of these are for shield bearers; the sword is not. The five runed shields have
        // different levels, so that the forge's choice of the weakest is never a tie.
        return {{9001, kRunedShield, 5}, {9002, kRunedShield, 4}, {9003, kRunedShield, 3}, {9004, kRunedShield, 2},
                {9005, kRunedShield, 1}, {9006, kSturdyMail},     {9007, kPlainShield},    {9008, kPlainSword}};
    }

    // The mark is searched for beside the icon, under the same parent. `item` has to be on screen,
    // since the result of `find` is dereferenced unchecked.
    bool isWornMarkOn(const Query& item) { return sees(wornMark().in(*find(item)->getParent())); }
    bool isEnabled(int tag) { return find<MenuItem>(inBag(button(tag)))->isEnabled(); }

    void openForge() {
        openHub();
        tapBagButton(Bag::kForgePageButton);
    }
};

TEST_F(BagTest, AnItemIsComparedAndPutOnFromTheLobby) {
    openHub();
    EXPECT_EQ(count(tag(kIconPicture).in(tag(Bag::kList))), 11u);
    EXPECT_TRUE(isWornMarkOn(listed(kDawnShield)));
    screenshot("bag");

    // A tap 42 to the right of the icon's centre misses it and must open nothing.
    tap(centerOf(listed(kPlainShield)) + Point(42, 0));
    EXPECT_FALSE(sees<HeroWeaponOperate>());

    // Copied before the swap. The plain shield gives less attack than the dawn shield, so the
    // value has to fall.
    const std::uint32_t attackBefore = g_pMyInfo->GetWeaponInfoByUnitId(leader().uid).attr[kAttack];
    tap(listed(kPlainShield));
    tap(button(kEquip).in<HeroWeaponOperate>());
    tap(button(kRowEquip).in<LayerEquipCmp>().nth(0));
    waitUntilGone<HeroWeaponOperate>();
    EXPECT_TRUE(isWornMarkOn(listed(kPlainShield)));
    EXPECT_FALSE(isWornMarkOn(listed(kDawnShield)));
    EXPECT_LT(g_pMyInfo->GetWeaponInfoByUnitId(leader().uid).attr[kAttack], attackBefore);

    // Pushes the reply once more by hand, with a kind of 1, to bring up the success notice.
    push(Packet(msg::EquipWeapon).writeU32(9007).writeU32(leader().uid).writeU8(1).writeU8(kPosArms).writeU8(0));
    EXPECT_TRUE(sees(textKey("chuangzhuangbeichenggong", "Plain Shield")));
    tapBagButton(Bag::kBackButton);
    EXPECT_FALSE(sees<Bag>());
}

TEST_F(BagTest, TheEquipReplyActsOnlyOnAKindOfOne) {
    openHub();
    // Both values are nonzero but not one. The first round already makes the leader the owner of
    // 9007 in the player's data, and the marks in the list have to stay put through both rounds.
    for (const int kind : {2, 255}) {
        push(Packet(msg::EquipWeapon).writeU32(9007).writeU32(leader().uid).writeU8(kind).writeU8(kPosArms).writeU8(0));
        EXPECT_FALSE(sees(textKey("chuangzhuangbeichenggong", "Plain Shield")));
        EXPECT_FALSE(sees(textKey("dlg_success")));
        EXPECT_FALSE(isWornMarkOn(listed(kPlainShield)));
        EXPECT_TRUE(isWornMarkOn(listed(kDawnShield)));
        // The player's data takes any set flag for putting on; only the screens wait for a kind of one.
        EXPECT_EQ(g_pMyInfo->weaponById(9007)->ownerUnitId, leader().uid);
    }
    // The same packet with a kind of 1 now moves the mark to the plain shield.
    push(Packet(msg::EquipWeapon).writeU32(9007).writeU32(leader().uid).writeU8(1).writeU8(kPosArms).writeU8(0));
    EXPECT_TRUE(sees(textKey("chuangzhuangbeichenggong", "Plain Shield")));
    EXPECT_TRUE(isWornMarkOn(listed(kPlainShield)));
    EXPECT_FALSE(isWornMarkOn(listed(kDawnShield)));
}

TEST_F(BagTest, TabsShowTheirJobAndStacksTakeNoTaps) {
    tap(button(CLayerLobby2::kEquipment).in<CLayerLobby2>());
    // While the rows are still sliding in.
    tapBagButton(Bag::kFirstTab + 1);
    // That is (72, 308). Changing tabs in the middle of the slide must still put the first icon
    // exactly there.
    EXPECT_EQ(centerOf(tag(kIconPicture).in(tag(Bag::kList)).nth(0)), Point(35 + 37, 800 - 455 - 37));
    EXPECT_TRUE(sees(listed(kPlainSword)));
    EXPECT_FALSE(sees(listed(kPlainShield)));

    tapBagButton(Bag::kFirstTab + kStacksTab);
    screenshot("bag_stacks");
    // A blueprint stack is drawn in the list but opens no dialog when tapped.
    tap(tag(kIconBlueprint).in(tag(Bag::kList)).nth(0));
    EXPECT_FALSE(sees<HeroWeaponOperate>());
    tapBagButton(Bag::kFirstTab);
    EXPECT_FALSE(sees(tag(kIconBlueprint).in(tag(Bag::kList))));

    // A list with no entries empties the bag, and the back button has to keep working under the
    // notice.
    push(Packet(msg::WeaponList).writeU8(1).writeU32(0));
    EXPECT_TRUE(sees(nothingNotice()));
    screenshot("bag_empty");
    tapBagButton(Bag::kBackButton);
    EXPECT_FALSE(sees<Bag>());
}

TEST_F(BagTest, TheOtherPagesTabsStayInPlaceDisabledWithoutLabels) {
    constexpr int kLastTab = Bag::kFirstTab + 8;
    constexpr int kFirstWorkTabTag = Bag::kFirstTab + kFirstWorkTab;
    openHub();
    for (const bool viewPage : {true, false}) {
        if (!viewPage) tapBagButton(Bag::kStrengthenPageButton);
        for (int tab = Bag::kFirstTab; tab <= kLastTab; ++tab) {
            SCOPED_TRACE(testing::Message() << "page " << !viewPage << ", tab " << tab);
            // On the view page this holds for the tabs below the first work tab. On the strengthen
            // page `viewPage` is false, and the comparison turns round to pick the others.
            const bool onThisPage = (tab < kFirstWorkTabTag) == viewPage;
            const auto* box = find<CCheckBox>(inBag(tag(tab)));
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(box->isEnabled(), onThisPage);
            // Labels are numbered in step with their tabs, a fixed distance away.
            const int label = tab + (Bag::kFirstTabLabel - Bag::kFirstTab);
            // The stacks tab has no label, even on its own page.
            EXPECT_EQ(sees(inBag(tag(label))), onThisPage && tab != Bag::kFirstTab + kStacksTab);
        }
    }
    // Page 1's last job tab lies over the items tab, and takes the touch there.
    tap(inBag(button(kLastTab)));
    EXPECT_TRUE(find<CCheckBox>(inBag(tag(kLastTab)))->isChecked());
    EXPECT_FALSE(find<CCheckBox>(inBag(tag(Bag::kFirstTab + kStacksTab)))->isChecked());
    screenshot("bag_strengthen_tabs");
}

TEST_F(BagTest, AHerosSlotOpensTheBagForThatHero) {
    state().createDetail(DetailMode::Own);
    state().setDetail(leader());
    state().show();
    stepSeconds(1);
    tap(icon(kDawnShield));
    stepSeconds(1);
    // One mark for each of the four items that the leader wears.
    EXPECT_EQ(count(inBag(picture("zhuangbei/knight_equipment_icon_equip2.png"))), 4u);
    screenshot("bag_for_hero");

    tapBagButton(Bag::kFirstTab + 1);
    // Items for another job stay in the list greyed out, and tapping one gives a message.
    EXPECT_EQ(find(listed(kPlainSword))->getColor(), kGreyedOut);
    tap(listed(kPlainSword));
    EXPECT_TRUE(sees(textKey("dlg_job_nomatch")));

    tapBagButton(Bag::kFirstTab);
    tap(listed(kPlainShield));
    tap(button(kSwap).in<HeroWeaponOperate>());
    waitUntilGone<HeroWeaponOperate>();
    // Looks at the server's account, so the swap was carried out there and not just drawn.
    EXPECT_TRUE(account().weapon(9007)->wornBy(leader().uid));

    // Even with an emptied list the bag can be closed, and the hero's detail page is still there
    // underneath.
    push(Packet(msg::WeaponList).writeU8(1).writeU32(0));
    tap(button("knight/xiangxi/interface_chat_character_bg10.png"));
    EXPECT_FALSE(sees<Bag>());
    EXPECT_TRUE(sees<CLayerDetail>());
}

TEST_F(BagTest, TheShortcutLeadsToStrengtheningAndTheListFollows) {
    state().OpenWeaponQianghua();
    stepSeconds(1);
    // A page's own button is disabled while that page is open, which tells where the shortcut has
    // led.
    EXPECT_FALSE(isEnabled(Bag::kStrengthenPageButton));
    tap(listed(kPlainShield));
    tap(button(kStrengthen).in<CWeaponUpdateOperate>());
    tap(button(kDialogBack).in<CWeaponUpdateOperate>());

    // How far the level rises is left open: it must no longer be 1, and the icon has to show
    // whatever digit the player's data now holds.
    const std::string level = std::to_string(g_pMyInfo->weaponById(9007)->strengthenLevel);
    EXPECT_NE(level, "1");
    EXPECT_TRUE(sees(picture("icons/main_icon_" + level + ".png").in(*find(listed(kPlainShield))->getParent())));
}

TEST_F(BagTest, TheForgeSlotsLeaveTheStrengthenListAlone) {
    openHub();
    tapBagButton(Bag::kStrengthenPageButton);
    stepSeconds(1);
    // The third row lies where the forge page has its slot buttons.
    tap(tag(kIconPicture).in(tag(Bag::kList)).nth(10));
    EXPECT_TRUE(sees<CWeaponUpdateOperate>());
}

TEST_F(BagTest, LockedPagesNameTheirMap) {
    // Short of both 1015 and 3035, so both pages are locked.
    g_pMyInfo->newestMapId = 1014;
    openHub();
    for (const auto& [page, map] : {std::pair{Bag::kStrengthenPageButton, 1015}, {Bag::kForgePageButton, 3035}}) {
        tapBagButton(page);
        EXPECT_TRUE(sees(textKey("openlv", GetFocusidbyDituid(map)->name)));
        // The view page's text is still there, so the tap has not changed pages.
        EXPECT_TRUE(sees(inBag(textKey("dlg_equitment_chakan_equip"))));
    }
    // Called directly, past the buttons, the page is refused as well.
    EXPECT_FALSE(find<Bag>()->createDlgQianghua());
}

TEST_F(BagTest, TheForgeTakesTheTappedItemAndItsWeakestEquals) {
    openForge();
    EXPECT_FALSE(sees(listed(kDawnShield)));
    screenshot("forge_empty");
    // The tapped item is 9001, at level 5. The forge adds 9005 and 9004, at levels 1 and 2, to
    // make up the three pieces.
    tap(listed(kRunedShield).nth(0));
    EXPECT_TRUE(sees(textKey("compound_item_yes")));
    // All three places are taken, so tapping 9002 changes nothing; the request further down does
    // not name it either.
    tap(listed(kRunedShield).nth(1));
    EXPECT_EQ(count(selectionFrame()), 3u);
    stepSeconds(3);
    screenshot("forge_ready");
    // The result's icon is the row's, at level 0; the panel beside it tells the level that it will start at.
    const unsigned firstLevel = GetWeaponCellByid(kDawnShield)->initStrengthen;
    // With a first level of 0 the next two checks would contradict each other.
    ASSERT_NE(firstLevel, 0u);
    const auto levelDigit = [](unsigned digit) { return picture("icons/main_icon_" + std::to_string(digit) + ".png"); };
    EXPECT_TRUE(sees(levelDigit(0).in(inBag(tag(kResultSlot)))));
    EXPECT_FALSE(sees(levelDigit(firstLevel).in(inBag(tag(kResultSlot)))));

    // Takes 9005 out again, which leaves two of three pieces. Tapping 9003 afterwards fills the
    // gap.
    tap(listed(kRunedShield).nth(4));
    EXPECT_EQ(textOf(inBag(tag(kPieces))), "2/3");
    EXPECT_FALSE(isEnabled(kStart));
    tap(listed(kRunedShield).nth(2));

    // The cover of a tab with nothing to forge leaves the forge's own buttons alone.
    tapBagButton(Bag::kFirstTab + 7);
    EXPECT_TRUE(sees(nothingNotice()));
    tapBagButton(kStart);
    // `at` throws if no request was sent, which fails the test here.
    Packet request = sent(msg::ForgeWeapon).at(0);
    EXPECT_EQ(request.rewind().readU32(), kRunedShield);
    // The count is read before `readList` runs, since it is the argument, and the ids follow it in
    // the packet.
    EXPECT_EQ(request.readList<std::uint32_t>(request.readU8()), (Ids{9004, 9001, 9003}));
    tapBagButton(Bag::kFirstTab + 5);
    // Five runed shields less the three used: 9002 and 9005 are left.
    EXPECT_EQ(count(listed(kRunedShield)), 2u);
    EXPECT_EQ(g_pMyInfo->weapons.back().cellId, kDawnShield);
    EXPECT_EQ(g_pMyInfo->weapons.back().strengthenLevel, firstLevel);
    // The forging used up the blueprints, and the emptied stack is gone from the bag.
    EXPECT_FALSE(g_pItemBag->findFirstItemByClassId(kDawnBlueprint));
    EXPECT_FALSE(sees(selectionFrame()));
    EXPECT_FALSE(BusyCircle::current());
    // Nothing is selected after the forging, so a second tap on start must not send another
    // request.
    tapBagButton(kStart);
    EXPECT_EQ(sent(msg::ForgeWeapon).size(), 1u);
    step(15);
    screenshot("forge_done");
}

TEST_F(BagTest, TheForgeWaitsForBlueprintsAndSurvivesARefusal) {
    openForge();
    // One blueprint short of the three needed, so the forge stays shut although the pieces are
    // chosen.
    g_pItemBag->findFirstItemByClassId(kDawnBlueprint)->count = 2;
    tap(listed(kRunedShield).nth(0));
    EXPECT_EQ(textOf(inBag(tag(kBlueprints))), "2/3");
    EXPECT_FALSE(sees(inBag(tag(kReadyMark))));
    EXPECT_FALSE(isEnabled(kStart));

    tap(listed(kPlainShield));
    // This recipe takes two pieces and there is a single plain shield. Choosing it also drops the
    // three runed shields selected before.
    EXPECT_EQ(textOf(inBag(tag(kPieces))), "1/2");
    EXPECT_EQ(count(selectionFrame()), 1u);

    g_pItemBag->findFirstItemByClassId(kDawnBlueprint)->count = 3;
    // Empties the server's account while the client still lists its items, so that the server
    // turns the request down.
    editAccount([](server::Account& account) { account.weapons.clear(); });
    tap(listed(kRunedShield).nth(0));
    tapBagButton(kStart);
    EXPECT_TRUE(sees(textKey("compound_item_fail")));
    EXPECT_FALSE(BusyCircle::current());
    // A reply with no content must leave the selection as it was too.
    push(Packet(msg::ForgeWeapon));
    EXPECT_EQ(count(selectionFrame()), 3u);

    tapBagButton(kBlueprintButton);
    EXPECT_TRUE(sees(textWith("Dawn Blueprint").in<CLayerItemDetail>()));
    tap(button(CLayerItemDetail::kBackButton));
    tapBagButton(Bag::kForgeRulesButton);
    EXPECT_TRUE(sees(textKey("equipment_cast_rule").in<CDlgWeaponRule>()));
}

TEST_F(BagTest, ARecipeWithoutAResultCountsAsNone) {
    for (ccCompound& recipe : g_tables.forgeRecipes) {
        // The recipe still exists but its result cannot be found, so its material must vanish from
        // the forge's list. The plain shield, with a recipe of its own, stays.
        if (recipe.materialCellId == kRunedShield) recipe.resultCellId = 1;
    }
    openForge();
    EXPECT_TRUE(sees(listed(kPlainShield)));
    EXPECT_FALSE(sees(listed(kRunedShield)));
}

TEST_F(BagTest, SellingRefusesWornItemsAndPaysTheConfirmedPrice) {
    openHub();
    tapBagButton(Bag::kSellModeButton);
    stepSeconds(1);
    tap(listed(kDawnShield));
    EXPECT_TRUE(sees(textKey("dlg_sellweapon_equip", "Dawn Shield")));
    // The worn shield was refused, so nothing is selected and there is nothing to sell.
    EXPECT_FALSE(isEnabled(Bag::kSellButton));

    tap(listed(kPlainShield));
    tap(listed(kSturdyMail));
    tap(listed(kRunedShield).nth(0));
    // The rare item brings up a warning but is selected all the same.
    EXPECT_TRUE(sees(textKey("dlg_weapon_rare", "Runed Shield")));
    // A second tap takes the mail out again, leaving 9007 and 9001.
    tap(listed(kSturdyMail));
    stepSeconds(3);
    screenshot("bag_sell");

    const std::uint32_t gold = g_pMyInfo->gold;
    // A reply that answers no request must not pay anything.
    push(Packet(msg::SellWeapons));
    EXPECT_EQ(g_pMyInfo->gold, gold);
    tapBagButton(Bag::kSellButton);
    tap(button(kNo).in<CDlgReSureTip>());
    // Saying no closes the question and keeps both items selected.
    EXPECT_EQ(count(selectionFrame()), 2u);

    // From a tab whose cover lies under the question.
    g_pItemBag->clearAll();
    // The selection has to survive both this refresh and the change of tab, as the request below
    // shows.
    find<Bag>()->refreshlayer();
    tapBagButton(Bag::kFirstTab + kStacksTab);
    tapBagButton(Bag::kSellButton);
    const std::string question = textOf(textWith("gold?").in<CDlgReSureTip>());
    tap(button(kOk).in<CDlgReSureTip>());

    Packet request = sent(msg::SellWeapons).at(0);
    // The count is 32 bits wide here, against 8 in the forge's request. The ids come as 9001,
    // 9007, although 9007 was tapped first.
    EXPECT_EQ(request.readList<std::uint32_t>(request.rewind().readU32()), (Ids{9001, 9007}));
    // The price asked, the gold received and the sum in the closing notice have to agree.
    EXPECT_EQ(question, formatKey("dlg_sellweapon_recheck", g_pMyInfo->gold - gold));
    EXPECT_TRUE(sees(textKey("dlg_sellweapon_res", g_pMyInfo->gold - gold)));
    EXPECT_FALSE(g_pMyInfo->weaponById(9007));
    EXPECT_EQ(account().weapons.size(), g_pMyInfo->weapons.size());
    EXPECT_FALSE(isEnabled(Bag::kSellButton));

    // The first tap on back leaves the selling mode, and the second closes the bag.
    tapBagButton(Bag::kBackButton);
    EXPECT_TRUE(sees(inBag(button(Bag::kForgePageButton))));
    tapBagButton(Bag::kBackButton);
    EXPECT_FALSE(sees<Bag>());
}

TEST_F(BagTest, CandidatesAreListedByWhereTheyAreWorn) {
    constexpr std::uint32_t kShoes = 51003;
    openBag(Bag::kCandidates);
    // Opening the bag in this mode asks the server for the handbook, once.
    EXPECT_EQ(sent(msg::Handbook).size(), 1u);
    push(Packet(msg::Handbook).writeU8(1).writeU16(900).writeU32(7).writeU32(kShoes));
    push(Packet(msg::Handbook).writeU8(0).writeU16(0));
    EXPECT_TRUE(sees(nothingNotice()));
    // The tab that opened was empty; the shoes are found under the fourth.
    tapBagButton(Bag::kFirstTab + 3);
    screenshot("bag_candidates");
    tap(listed(kShoes));
    EXPECT_TRUE(sees(text("Plain Sabatons").in<HeroWeaponOperate>()));
}

TEST_F(BagTest, ThePlainListPutsQualityBeforeLevel) {
    // Set before the bag opens. Even at level 20 the plain shield has to stand last of the eleven,
    // behind the items of better quality.
    g_pMyInfo->weaponById(9007)->strengthenLevel = 20;
    openBag(Bag::kPlainList);
    EXPECT_EQ(centerOf(listed(kPlainShield)), centerOf(tag(kIconPicture).in(tag(Bag::kList)).nth(10)));
    screenshot("bag_list");
    tap(listed(kPlainShield));
    EXPECT_TRUE(sees(text("Plain Shield").in<HeroWeaponOperate>()));
}

TEST_F(BagTest, TheHelpPagesReviewClosesTheBagAgain) {
    constexpr int kHelpButton = 60020;
    constexpr int kReviewButton = 60050;
    tap(button(CLayerLobby2::kSystem).in<CLayerLobby2>());
    // The help button leads to the page that holds the review button, so the order matters.
    for (const int entry : {kHelpButton, kReviewButton}) {
        stepSeconds(1);
        tap(button(entry).in<CLayerSystem>());
    }
    // The review opens the bag itself and has two texts, each dismissed by a tap in the middle of
    // the screen. The bag closes after the second.
    for (const char* key : {"leadreview_zhuangbeiqianghua1", "leadreview_zhuangbeiqianghua2"}) {
        waitFor(textKey(key));
        EXPECT_TRUE(sees<Bag>());
        tap(Point(240, 400));
    }
    waitUntilGone<Bag>();
    EXPECT_FALSE(guides().isRunning());
}

// Starts from a newcomer's account and not from `BagFixture`, so the lookups here spell out
// `in<Bag>()`.
class BagGuideTest : public EnterMainTest {
protected:
    // Plays a newcomer's guide up to the open bag.
    void followToTheBag(TUTORIAL_LEAD_ID guide, std::uint32_t lastMap, std::string_view introKey) {
        enterAsNewcomer([&](server::Account& account) {
            // Marks all guides as finished except the one under test, so that no other can step
            // in.
            account.finishedGuides = kAllGuides & ~(1U << guide);
            // Three stars on each map from 1001 up to `lastMap`: 1003 makes three maps, 1015
            // fifteen.
            for (std::uint32_t map = 1001; map <= lastMap; ++map) account.mapStars[map] = 3;
        });
        waitFor(textKey(introKey));
        tap(Point(240, 400));
        tapBar(LAYER_LOBBY);
        tap(button(CLayerLobby2::kEquipment).in<CLayerLobby2>());
        stepSeconds(1);
    }

    static Query firstItem() { return tag(kIconPicture).in(tag(Bag::kList)).nth(0); }
};

TEST_F(BagGuideTest, ANewcomerIsLedToPutOnAnItem) {
    followToTheBag(kGuideEquip, 1003, "tutorial_equipweapon0");
    // Each text has to be on screen before the next tap, so that the test keeps pace with the
    // guide.
    waitFor(textKey("tutorial_equipweapon3"));
    screenshot("bag_guide");
    tap(firstItem());
    tap(button(kEquip).in<HeroWeaponOperate>());
    tap(button(kRowEquip).in<LayerEquipCmp>().nth(0));
    waitFor(textKey("tutorial_equipweapon5"));
    tap(Point(240, 400));
    waitFor(textKey("returntomap"));
    tapBar(LAYER_MAP);
    EXPECT_TRUE(guides().isLeadHasDone(kGuideEquip));
    // An id of 0 would mean that the leader's arms slot is still empty.
    EXPECT_NE(g_pMyInfo->GetWeaponOnlyidByUnitPos(g_pMyInfo->unitInSlot(1)->uid, kPosArms), 0u);
}

TEST_F(BagGuideTest, ANewcomerIsLedToStrengthenAnItem) {
    followToTheBag(kGuideWeaponStrengthen, 1015, "tutorial_updateweapon0");
    waitFor(textKey("tutorial_updateweapon3"));
    // Unlike the equip guide, this one sends the player to another page before an item is tapped.
    tap(button(Bag::kStrengthenPageButton).in<Bag>());
    waitFor(textKey("tutorial_updateweapon4"));
    tap(firstItem());
    tap(button(kStrengthen).in<CWeaponUpdateOperate>());
    waitFor(textKey("tutorial_updateweapon6"));
    tapBar(LAYER_MAP);
    EXPECT_FALSE(guides().isRunning());
}

}  // namespace
}  // namespace kavo::test
