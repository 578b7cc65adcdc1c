/*
 * Drives the hero detail page and the unit dialog inside a running game and compares what is drawn
 * with figures worked out from the same tables and player data. Tests change g_pMyInfo, g_tables
 * or g_bBoss first and open a view afterwards, so that the view is built from the changed values.
 * Input goes in as taps, drags and pushed server packets; results come back as label texts,
 * pictures, sprite sizes and sent messages. The combat power has no label to read, so it is put
 * together from the positions of its digit pictures.
 */
#include <algorithm>
#include <array>
#include <map>

#include "armature/CAnim.h"
#include "armature/skeleton/Animation.h"
#include "armature/skeleton/Armature.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/EquipmentTables.h"
#include "core/data/tables/GameTables.h"
#include "core/data/tables/Levels.h"
#include "core/data/tables/SkillTables.h"
#include "core/data/tables/UnitTables.h"
#include "core/net/MessageIds.h"
#include "equipment/bag/CDlgWeaponReplaceSel.h"
#include "equipment/dialogs/HeroWeaponOperate.h"
#include "equipment/skills/SkillPictures.h"
#include "main/lobby/CLayerLobby2.h"
#include "main/system/CLayerPicture.h"
#include "render/Sprite.h"
#include "roster/detail/CLayerDetail.h"
#include "roster/detail/CLayerDetailDlg.h"
#include "roster/detail/HeroStatistics.h"
#include "roster/detail/LineupPanel.h"
#include "server/player/Armoury.h"
#include "support/MainTest.h"
#include "ui/layout/FindWidget.h"
#include "ui/layout/Lists.h"
#include "ui/widgets/CAvtIcon.h"
#include "ui/widgets/CTableViewDelegate.h"
#include "widgets/TableView.h"
#include "world/worldboss/LuckyLineupFlag.h"

namespace kavo::test {
namespace {

// Widget tags by which the tests find buttons and labels. They have to match the numbers that the
// views give their widgets, or the queries find nothing.
enum Tag {
    kBack = 7030,
    kBonds = 7031,
    kChange = 7047,
    kAttributesTab = 7141,
    kShowInChat = 7400,
    kLife = 9116,
    kAttackValue = 9120,
    kName = 10110,
    kLevel = 10114,
};

// Has at least one row in combinationsOf, which the combination panel test relies on. Other tests
// use it as a plain table row that the player need not own.
constexpr std::uint32_t kBondedHero = 10009;
// A spare for the leader's arms, outside the set that the leader wears.
constexpr std::uint32_t kPlainShield = 51001;
// The spare's own item id, by which the exchange test finds it again in the server's account.
constexpr std::uint32_t kSpareShieldId = 99001;

// Fixture for both views. The helpers read only what is on screen, so they serve the page and the
// dialog alike.
class HeroDetailTest : public MainTest {
protected:
    // Puts the spare into the account with no owner set here. The reference from emplace_back
    // holds only until the vector grows again, so the id is assigned at once.
    void prepare(server::Account& account) override {
        serverWeaponInfo& spare = account.weapons.emplace_back(server::makeWeapon(*g_tables.weapon(kPlainShield)));
        spare.itemId = kSpareShieldId;
    }

    // Needs a unit in slot 1, since the pointer is dereferenced unchecked. It refers to the live
    // player data, so later changes to the unit show through it.
    static const ObjectUnitInfo& leader() { return *g_pMyInfo->unitInSlot(1); }

    // Creates the page, fills it, shows it and runs a step so that queries see the result. It is a
    // template because the page takes an owned unit as well as a bare table base. A failed ASSERT
    // returns from this helper only; the calling test carries on.
    template <class Subject>
    void open(DetailMode mode, const Subject& subject) {
        ASSERT_TRUE(state().createDetail(mode));
        state().setDetail(subject);
        state().show();
        step();
    }

    // A label that doesn't start with a number makes stoul throw, which fails the test.
    std::uint32_t number(int label) { return std::stoul(textOf(tag(label))); }

    // The combat power's digit pictures by where they stand, from left to right.
    std::map<float, char> drawnDigits() {
        std::map<float, char> digits;
        for (char digit = '0'; digit <= '9'; ++digit) {
            // A digit can occur several times in a number, so every match is entered under its own
            // x. The map then sorts the digits from left to right: a 7 at 360 and a 1 at 345 read
            // as "17".
            const Query query = picture(std::string("etc/battle_addatk_") + digit + ".png");
            for (std::size_t i = 0; i < count(query); ++i) digits[centerOf(query.nth(i)).x] = digit;
        }
        return digits;
    }
    // Gives an empty string when no digit is drawn, which tests use to tell that the power is off
    // screen.
    std::string drawnPower() {
        std::string power;
        for (const auto& [x, digit] : drawnDigits()) power += digit;
        return power;
    }
    // Needs at least one drawn digit, as an empty map has no last entry.
    float lastDigitX() { return drawnDigits().rbegin()->first; }

    // Nothing of the skill's icon is drawn in the few points left of its description.
    void expectClearOfItsIcon(std::uint32_t skillId) {
        Node& icon = waitFor(picture(skillPicture(skillId)));
        const Rect textBox = text(GetSkillDescriptionById(static_cast<int>(skillId))).matches().at(0).box;
        for (const float gap : {1.0f, 3.0f}) {
            const Point left(textBox.x - gap, textBox.center().y);
            const Rgba shown = pixelAt(left);
            icon.setVisible(false);
            EXPECT_EQ(pixelAt(left), shown) << gap << " points left of the text";
            icon.setVisible(true);
        }
    }
};

// Follows one owned hero through both tabs, the chat button and the way back.
TEST_F(HeroDetailTest, AnOwnHeroShowsItsFinalFiguresAndSets) {
    // Ten percent on the first attribute, set before the page opens. The same {10} goes into the
    // expected figures below.
    g_pMyInfo->lineupBonus[0] = {10};
    const Attributes expected =
        finalAttributes(leader().base.values(), {10}, flatBonus(*g_pMyInfo, leader().uid), g_pMyInfo->getTierBySlot(1));
    ObjectUnitInfo hero = leader();
    // A third of what UnitTransformLvl gives for level 60 is added. The level label must still
    // read 60, while the red bar is stretched to 78.
    hero.exp += UnitTransformLvl(60, hero.base.quality) / 3;
    open(DetailMode::Own, hero);
    EXPECT_EQ(find(picture("knight/team/main_exp_red.png"))->getScaleX(), 78);
    EXPECT_EQ(textOf(tag(kName)), GetUnitInfoByid(leader().base.unitId)->name);
    EXPECT_EQ(number(kLevel), 60u);
    EXPECT_EQ(drawnPower(), std::to_string(attributeSum(expected)));
    // A set line holds one " : " between its name and its bonuses, so counting colons counts the
    // lines: the leader's equipment gives three.
    EXPECT_EQ(std::ranges::count(textOf(textWith(getStringByName("qmv_dlg_wepaonop_0"))), ':'), 3);
    EXPECT_FALSE(sees(tag(kLife)));
    EXPECT_EQ(find<Sprite>(picture("knight/xiangxi/interface_chat_character_bg8.png"))->getContentSize(),
              Size(410, 110));
    screenshot("hero_detail");
    // The skills lie further down the page and have to be scrolled into view before their pixels
    // can be compared.
    drag({240, 700}, {240, 450});
    screenshot("hero_detail_skills");
    const UnitInfo& row = *GetUnitInfoByid(leader().base.unitId);
    // A second skill id of 0 means that the unit has none; the first passive skill of its table
    // row is then the one checked.
    expectClearOfItsIcon(leader().skillId2 != 0 ? leader().skillId2 : row.passiveSkills.front().skillId);

    tap(button(kAttributesTab));
    EXPECT_EQ(number(kLife), expected[kHp]);
    // The digit pictures belong to the first tab, so none may be left after the switch.
    EXPECT_EQ(drawnPower(), "");
    drag({240, 700}, {240, 370});
    screenshot("hero_detail_attributes");

    // The share button stays hidden, carrying its blinking picture.
    const Node* share = widget(find<CLayerDetail>(), 7401);
    EXPECT_FALSE(share->isVisible());
    // Children come in no promised order, so any sprite with a running action will do.
    EXPECT_TRUE(std::ranges::any_of(share->getChildren(), [](const Ref<Node>& child) {
        const auto* sprite = dynamic_cast<const Sprite*>(child.get());
        return sprite && sprite->numberOfRunningActions() != 0;
    }));
    tap(button(kShowInChat));
    ASSERT_EQ(sent(msg::Chat).size(), 1u);
    // The first byte of the message is skipped to reach its string.
    EXPECT_EQ(sent(msg::Chat)[0].rewind().skip(1).readString(), "zhanhun");
    tap(button(kBack));
    EXPECT_FALSE(sees<CLayerDetail>());
}

// Pushes the server's answer directly, without tapping anything, so that refusal and success can
// be tried on the same item.
TEST_F(HeroDetailTest, TakingAnItemOffEmptiesItsSlotUnlessRefused) {
    const Query emptyWeaponSlot = picture("zhuangbei/knight_equipment_icon1.png");
    // Read before anything is taken off, because the position no longer leads to the item once it
    // is empty.
    const std::uint32_t item = g_pMyInfo->GetWeaponOnlyidByUnitPos(leader().uid, kPosArms);
    // The last byte is the result: 0 carries the change out, any other value tried here (1) must
    // leave the item on. The steps afterwards let the page handle the packet and redraw.
    const auto takeOff = [&](std::uint8_t result) {
        push(Packet(msg::EquipWeapon)
                 .writeU32(item)
                 .writeU32(leader().uid)
                 .writeU8(0)
                 .writeU8(kPosArms)
                 .writeU8(result));
        step(3);
    };
    open(DetailMode::Own, leader());
    const std::string power = drawnPower();

    // The refusal comes first, while the item is still worn; after a success there would be
    // nothing left to keep.
    takeOff(1);
    EXPECT_FALSE(sees(emptyWeaponSlot));
    takeOff(0);
    EXPECT_TRUE(sees(emptyWeaponSlot));
    // The empty slot and its blinking name keep the frames of their boxes.
    EXPECT_EQ(find<Sprite>(tag(800))->getContentSize(), Size(74, 74));
    EXPECT_EQ(find<Sprite>(emptyWeaponSlot)->getContentSize(), Size(60, 16));
    // Compared as numbers, since as strings "9000" would count as more than "12000".
    EXPECT_LT(std::stoul(drawnPower()), std::stoul(power));
}

// Goes the whole way from a slot through the bag list to the exchange, then checks the server's
// account as well as the open page.
TEST_F(HeroDetailTest, ASlotOffersTheBagAndWhatIsPutOnShowsAtOnce) {
    constexpr int kExchange = 4;
    const Query setLines = textWith(getStringByName("qmv_dlg_wepaonop_0"));
    open(DetailMode::Own, leader());
    EXPECT_EQ(std::ranges::count(textOf(setLines), ':'), 3);

    tap(ofClass<MenuItem>().in(tag(7001)).nth(0));
    ASSERT_TRUE(sees<CDlgWeaponReplaceSel>());
    stepSeconds(1);
    tap(picture("weaponicon/" + std::to_string(kPlainShield) + ".png").in(tag(CDlgWeaponReplaceSel::kList)));
    tap(button(kExchange).in<HeroWeaponOperate>());
    waitUntilGone(ofClass<HeroWeaponOperate>());
    EXPECT_EQ(account().weapon(kSpareShieldId)->ownerUnitId, leader().uid);
    // Limited to the page's equipment area, because the same icon can also appear in the bag list.
    EXPECT_TRUE(sees(picture("weaponicon/" + std::to_string(kPlainShield) + ".png").in(tag(7001))));
    // The shield belongs to no set that the leader wears, so replacing the arms costs one of the
    // three lines.
    EXPECT_EQ(std::ranges::count(textOf(setLines), ':'), 2);
}

// Unlike the item dialog, the detail keeps the table's order and parts the bonuses by commas; the words are unsigned.
TEST_F(HeroDetailTest, ASetLineListsItsBonusesInTheTablesOrder) {
    const serverWeaponInfo* worn = g_pMyInfo->weaponById(g_pMyInfo->GetWeaponOnlyidByUnitPos(leader().uid, kPosArms));
    ASSERT_NE(worn, nullptr);
    const WeaponTier* found = getWeaponTierByWeaponid(worn->cellId);
    ASSERT_NE(found, nullptr);
    // The lookup gives a const row, so its index is worked out by pointer difference and used to
    // reach the changeable one. This holds because the lookup points into weaponSets itself.
    WeaponTier& set = g_tables.weaponSets.at(found - g_tables.weaponSets.data());
    // Zeros are left out along with their words. The word key is the bonus index plus 5: index 0
    // takes _5, index 2 takes _7 and index 6 takes _11. The last value is negative as a signed
    // number and must be printed as 2147483648.
    set.bonuses[0] = {1, 0, 3, 0, 0, 0, static_cast<std::int32_t>(0x80000000U)};
    open(DetailMode::Own, leader());
    const std::string line = set.name + getStringByName("qmv_dlg_wepaonop_1") + " : " +
                             getStringByName("qmv_dlg_wepaonop_4") + "1" + getStringByName("qmv_dlg_wepaonop_5") +
                             ",3" + getStringByName("qmv_dlg_wepaonop_7") + ",2147483648" +
                             getStringByName("qmv_dlg_wepaonop_11") + "\n";
    const std::string detail = textOf(textWith(getStringByName("qmv_dlg_wepaonop_0")));
    EXPECT_NE(detail.find(line), std::string::npos) << detail;
    screenshot("hero_detail_set_bonuses");
}

TEST_F(HeroDetailTest, LuckyLineupsCountOnlyAgainstTheWorldBoss) {
    // A lineup of the leader alone, so it is complete as soon as the leader is there. Its 100
    // percent stands at index 2, the attack, and doubles the base.
    g_tables.luckyLineups = {{.members = {leader().base.unitId}, .bonusPercent = {0, 0, 100}}};
    const auto shownAttack = [this] {
        open(DetailMode::Own, leader());
        tap(button(kAttributesTab));
        return number(kAttackValue);
    };
    // The unit dialog adds no other bonus.
    const auto dialogAttack = [this] {
        // The page is removed first, so that the tags and texts read next come from the dialog.
        state().delDetail();
        CLayerDetailDlg* dialog = openModal(state().scene(), CLayerDetailDlg::create(), {.z = 400});
        dialog->SetUnitInfo(leader());
        step();
        tap(button(2641));
        const std::uint32_t attack = number(4620);
        dialog->removeFromParent();
        return attack;
    };
    const std::uint32_t plain = shownAttack();
    const std::uint32_t base = leader().base.attr[kAttack].value;
    EXPECT_EQ(dialogAttack(), base);
    // Both views are opened again after the switch, so each reading is taken under the new flag.
    g_bBoss = true;
    // A lower bound rather than an exact sum, because set percentages can raise the added base
    // further. The dialog has no such bonus and gives exactly twice the base.
    EXPECT_GE(shownAttack(), plain + base);
    EXPECT_EQ(count(ofClass<CLayerDetail>()), 1u);
    EXPECT_EQ(dialogAttack(), 2 * base);
}

// In this mode the page also reports the hero's uid to the frame as the tutorial unit, and offers
// no way to change equipment.
TEST_F(HeroDetailTest, ASummonedHeroSlidesInWithoutEquipment) {
    open(DetailMode::Summoned, leader());
    EXPECT_EQ(frame().tutorialUnit(), leader().uid);
    EXPECT_FALSE(sees(button(kChange)));
    EXPECT_FALSE(sees(picture("etc/main_icon.png")));
    stepSeconds(0.5f);
    // The figure is the last entry of anims; after half a second it must have arrived at its
    // resting place.
    EXPECT_EQ(find<CLayerDetail>()->anims().back()->getPosition(), Point(105, 490));
    screenshot("hero_detail_summoned");
}

TEST_F(HeroDetailTest, TheFigureCheersWhenTappedAndComesToRest) {
    open(DetailMode::Own, leader());
    const auto& animation = find<CLayerDetail>()->anims().back()->getArmature()->getAnimation();
    // The second round shows that a figure back at "idle" can be tapped again. Without the wait,
    // the next tap would land in the running "win" movement.
    for (int round = 0; round < 2; ++round) {
        tap(Point(105, 200));
        EXPECT_EQ(animation.getMovementId(), "win");
        waitUntil([&] { return animation.getMovementId() == "idle"; });
    }
}

// The effects start between 1.5 and 2 seconds after the call: until then only the figure is
// visible, afterwards two effects are visible beside it.
TEST_F(HeroDetailTest, AnEvolutionPlaysItsEffectsAfterAPause) {
    open(DetailMode::Evolved, GetUnitInfoByid(kBondedHero)->base);
    state().playEvoEffect(1);
    state().playEvoEffect(3);
    EXPECT_TRUE(sees(picture("knight/xiangxi/interface_chat_character_bg13.png")));
    // A reference to the page's own list, so that effects added or hidden later are counted too.
    const auto& anims = find<CLayerDetail>()->anims();
    const auto shown = [&anims] {
        return std::ranges::count_if(anims, [](const auto& anim) { return anim->isVisible(); });
    };
    stepSeconds(1.5f);
    EXPECT_EQ(shown(), 1);
    stepSeconds(0.5f);
    EXPECT_EQ(shown(), 3);
    screenshot("hero_detail_evolved");

    // The figure and the page's four effects, made once and played again.
    state().playEvoEffect(2);
    stepSeconds(2);
    EXPECT_EQ(anims.size(), 5u);
    EXPECT_EQ(shown(), 3);
}

TEST_F(HeroDetailTest, TheHandbookOpensHeroesAndMonsters) {
    constexpr int kMonstersTab = 63203;
    tap(button(CLayerLobby2::kHandbook).in<CLayerLobby2>());
    tap(ofClass<CAvtIcon>().in<CLayerPicture>().nth(0));
    const UnitInfo& hero = *GetUnitInfoByid(Handbook::entries(HandbookCategory::Heroes, 0)[0]);
    EXPECT_EQ(textOf(tag(kName)), hero.name);
    // The handbook shows a kind, not an owned unit, so the table row supplies both the values and
    // the growth.
    const std::string power = std::to_string(grownPower(hero.base, hero.base));
    EXPECT_EQ(drawnPower(), power);
    // Indexed by the number of digits: a five-digit power must end at x 385, a four-digit one at
    // 375. More than eight digits make at() throw.
    EXPECT_EQ(lastDigitX(), (std::array<float, 9>{308, 308, 375, 365, 375, 385, 395, 405, 420}.at(power.size())));
    screenshot("hero_detail_handbook");
    tap(button(kAttributesTab));
    screenshot("hero_detail_handbook_attributes");
    tap(button(kBack));

    tap(button(kMonstersTab));
    tap(ofClass<MenuItem>().in<TableView>().nth(0));
    EXPECT_EQ(find<CLayerDetail>()->anims().size(), 1u);
    screenshot("monster_detail");
    tap(button(kAttributesTab));
    // A monster's figures are withheld, with eight labels showing question marks instead.
    EXPECT_EQ(count(text("???")), 8u);
    screenshot("monster_detail_attributes");
    tap(button(kBack));
    EXPECT_FALSE(sees<CLayerDetail>());
}

TEST_F(HeroDetailTest, OnlyAUnitWithoutAJobOffersTheCombinationPanel) {
    // A copy, so that changing the job below leaves the table row alone. The unit id stays the
    // same, and with it the combinations.
    UnitInfoBase unit = GetUnitInfoByid(kBondedHero)->base;
    open(DetailMode::Handbook, unit);
    EXPECT_FALSE(sees(button(kBonds)));

    unit.job = kJobCount;
    open(DetailMode::Handbook, unit);
    tap(button(kBonds));
    EXPECT_TRUE(sees(text(combinationsOf(kBondedHero).at(0)->name).in<LineupPanel>()));
    // One 440 x 200 item per combination and one for the story.
    CTableViewDelegate* rows = rowsOf(widget<TableView>(find<LineupPanel>(), 200040));
    ASSERT_EQ(rows->GetCounts(), combinationsOf(kBondedHero).size() + 1);
    for (unsigned row = 0; row < rows->GetCounts(); ++row)
        EXPECT_EQ(rows->GetItem(row)->getContentSize(), Size(440, 200));
    screenshot("hero_detail_bonds");
    tap(button(200030));
    EXPECT_FALSE(sees<LineupPanel>());
}

TEST_F(HeroDetailTest, TheDialogShowsAKindWithoutAnyBonus) {
    // An id without a unit row opens no dialog and gives a null pointer.
    EXPECT_EQ(openUnitDetail(state().scene(), 123, {}), nullptr);
    const UnitInfo& hero = *GetUnitInfoByid(kBondedHero);
    CLayerDetailDlg* dialog = openUnitDetail(state().scene(), kBondedHero, {.z = 400});
    step();
    // The dialog is expected to show twice the grown power, whereas the handbook page shows it
    // once.
    const std::string power = std::to_string(2 * grownPower(hero.base, hero.base));
    EXPECT_EQ(drawnPower(), power);
    // The dialog has its own layout of digits: five of them end at x 360, not at 385 as on the
    // page.
    EXPECT_EQ(lastDigitX(), (std::array<float, 9>{308, 308, 320, 333, 345, 360, 375, 385, 395}.at(power.size())));
    EXPECT_FALSE(sees(button(CLayerDetailDlg::kChangeButton)));
    EXPECT_EQ(find<Sprite>(tag(2600))->getContentSize(), Size(43, 42));
    EXPECT_EQ(find<Sprite>(tag(2540))->getContentSize(), Size(71, 73));
    // The subtitle and the growth label stay hidden on either tab.
    const auto hidesSpareLabels = [this] { return !sees(tag(5611)) && !sees(tag(5612)); };
    EXPECT_TRUE(hidesSpareLabels());
    screenshot("unit_dialog");

    // Refills the open dialog with an owned unit. Going to the second tab and back checks that
    // switching doesn't bring the spare labels out.
    dialog->SetUnitInfo(leader());
    tap(button(2641));
    tap(button(2640));
    EXPECT_TRUE(hidesSpareLabels());
    tap(button(2641));
    EXPECT_EQ(number(4612), 60u);
    // The value is the unit's own without equipment or lineups, while the growth two lines on
    // comes from the table row.
    EXPECT_EQ(number(4616), leader().base.attr[kHp].value);
    EXPECT_EQ(number(4623), GetUnitInfoByid(leader().base.unitId)->base.attr[kMagicAttack].growth);
    drag({240, 680}, {240, 400});
    screenshot("unit_dialog_attributes");
    tap(button(CLayerDetailDlg::kBackButton));
    EXPECT_FALSE(sees<CLayerDetailDlg>());
}

}  // namespace
}  // namespace kavo::test
