// The icons, orders, templates and small dialogs that many screens share.
#include <algorithm>

#include "core/data/tables/EquipmentTables.h"
#include "equipment/LayoutTemplates.h"
#include "equipment/SetBonusText.h"
#include "equipment/WeaponIcon.h"
#include "equipment/WeaponOrders.h"
#include "equipment/dialogs/CDlgReSureTip.h"
#include "equipment/dialogs/CDlgWeaponRule.h"
#include "support/SceneTest.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/widgets/CCNodePastry.h"
#include "widgets/TableView.h"

namespace kavo::test {
namespace {

enum ConfirmationTag { kBackground = 0, kOk = 2, kNo = 3 };

using SharedPiecesTest = SceneTest;

// Item 4 has no cell, so each order must cope with a missing row. The bag puts it first, then
// sorts by job mask (1 before 2) and by falling quality within a job: 4, 3, 2, 1. compareweapon
// starts with the item strengthened to 9, goes on with quality 4 and 2 and ends with the item
// without a cell; compareweaponlowlv gives exactly the reverse.
TEST(WeaponOrdersTest, TheBagGoesByJobAndQualityAndTheOthersByWorth) {
    const WeaponCell plainShield{.quality = 1, .jobMask = 1};
    const WeaponCell fineShield{.quality = 2, .jobMask = 1};
    const WeaponCell epicSword{.quality = 4, .jobMask = 2};
    // The list is built anew in each call, so no order profits from the sorting done by the one
    // before.
    const auto sorted = [&](auto order) {
        std::vector<serverWeaponInfo> items{{.itemId = 1, .cell = &epicSword},
                                            {.itemId = 2, .strengthenLevel = 9, .cell = &plainShield},
                                            {.itemId = 3, .cell = &fineShield},
                                            {.itemId = 4}};
        std::ranges::sort(items, order);
        std::string ids;
        for (const serverWeaponInfo& item : items) ids += std::to_string(item.itemId);
        return ids;
    };
    EXPECT_EQ(sorted(compareweaponbeibao), "4321");
    EXPECT_EQ(sorted(compareweapon), "2134");
    EXPECT_EQ(sorted(compareweaponlowlv), "4312");
}

TEST_F(SharedPiecesTest, SetLinesListTheirBonusesInAFixedOrder) {
    constexpr SetBonus kBonus{1, 2, 0, 4, 5, 0, 7};
    // The index is the number of worn pieces minus 2: two pieces read the empty first entry, three
    // and four read kBonus.
    const WeaponTier set{.bonuses = {SetBonus{}, kBonus, kBonus}};
    EXPECT_EQ(getTaozhuangContent(set, 2), " (2) Set bonus +");
    // The seventh field comes first and the first field last, and zero fields are skipped. Three
    // pieces join the parts directly, while four put commas between them.
    EXPECT_EQ(getTaozhuangEffect(set, 3), "7% CRIT5% HP2% M.ATK4% M.DEF1% ATK");
    EXPECT_EQ(getTaozhuangEffect(set, 4), "7% CRIT,5% HP,2% M.ATK,4% M.DEF,1% ATK");
    // Counts outside 2 to 4 have no entry and must give empty text instead of reading past the
    // array.
    EXPECT_EQ(getTaozhuangContent(set, 1) + getTaozhuangContent(set, 5), "");

    // The words are unsigned.
    const WeaponTier large{.bonuses = {SetBonus{static_cast<std::int32_t>(0x80000000U)}}};
    EXPECT_EQ(getTaozhuangEffect(large, 2), "2147483648% ATK");
}

TEST_F(SharedPiecesTest, OneSlotShowsItemsAndBlueprintsInTurn) {
    constexpr std::uint32_t kBow = 54031;
    loadTables();
    Sprite* slot = addSprite(scene(), "empty.png", corner(200, 400));
    // Id 7 is not in the table, so nothing is drawn into the slot.
    reSetWeaponIcon(slot, 7, 0, 1);
    EXPECT_TRUE(slot->getChildren().empty());

    reSetWeaponIcon(slot, 51001, 0, 0);
    // The second call has to clear what the first one drew, otherwise the children would add up to
    // more than six. The amount 99 is drawn as two pictures of the digit 9.
    reSetWeaponIcon(slot, kBow, 0, 99, kWornByThisHero, true, true);
    EXPECT_EQ(slot->getChildren().size(), 6u);
    EXPECT_EQ(count(picture("icons/main_icon_9.png")), 2u);
    EXPECT_EQ(find(picture("etc/main_icon_arrow.png"))->getColor(), kGreyedOut);
    EXPECT_TRUE(sees(picture("zhuangbei/knight_equipment_icon_equip2.png")));
    EXPECT_TRUE(sees(tag(kIconSelection)));

    // A blueprint needs a single child, so the marks and digits of the bow must be gone.
    reSetTuzhiIcon(slot, 60001);
    EXPECT_EQ(slot->getChildren().size(), 1u);
    // Six children again, but the worn mark, the selection and the level picture stay out of
    // sight, even though kWorn is passed.
    reSetCompoundWeaponIcon(slot, kBow, 0, 99, kWorn);
    EXPECT_EQ(slot->getChildren().size(), 6u);
    for (const Query& hidden : {tag(kIconWornMark), tag(kIconSelection), picture("icons/main_icon_lv.png")}) {
        EXPECT_FALSE(sees(hidden));
    }
}

TEST_F(SharedPiecesTest, TemplatesReproduceTheirSamples) {
    Sprite* sprite = addSprite(scene(), "zhuangbei/goods_suit.png", {.at = {30, 40}, .tag = 3, .scale = 2});
    // A cropped part of the picture shows that the template carries the texture rectangle too, and
    // not just the texture, position and scale.
    sprite->setTextureRect({4, 5, 20, 10});
    SpriteParam spriteLook;
    spriteLook.GetParam(sprite);
    const Ref<Sprite> spriteCopy = Sprite::create();
    spriteLook.SetParam(spriteCopy);
    EXPECT_EQ(spriteCopy->getTexture(), sprite->getTexture());
    EXPECT_EQ(spriteCopy->getTextureRect(), sprite->getTextureRect());
    EXPECT_EQ(spriteCopy->boundingBox(), sprite->boundingBox());

    LabelTTFParam labelLook;
    labelLook.GetParam(addLabel(scene(), "Name", {.size = 18.7f}, corner(5, 6)));
    const Ref<Label> labelCopy = Label::create("", kSystemFont, 10);
    labelLook.SetParam(labelCopy);
    // Sizes are cut to whole numbers, not rounded: 18.7 becomes 18.
    EXPECT_EQ(labelCopy->getFontSize(), 18);
    EXPECT_EQ(labelCopy->getString(), "Name");

    ButtonParam buttonLook;
    buttonLook.GetParam(addButton(scene(), "zhuangbei/goods_suit.png", {.at = {50, 60}}, [] {}));
    const Ref<MenuItem> buttonCopy = makeRef<MenuItem>();
    buttonLook.SetParam(buttonCopy);
    // The bare MenuItem has neither picture nor size of its own, so both its corner and its 304 by
    // 130 come from the sample.
    EXPECT_EQ(buttonCopy->boundingBox(), Rect(50, 60, 304, 130));
}

TEST_F(SharedPiecesTest, AQuestionHasAButtonForEachCallback) {
    std::string answers;
    const CDlgReSureTip::Answer ok = [&] { answers += "ok "; };
    const CDlgReSureTip::Answer no = [&] { answers += "no "; };
    show(CDlgReSureTip::create("Sell the chosen items for 1200 gold?", ok, no));
    screenshot("confirmation");
    tap(button(kNo));

    // With a single button the dialog centres it at x = 240. Tapping it also closes the dialog, so
    // the next call again finds one button.
    const auto tapOnlyButton = [&](const Ref<CDlgReSureTip>& dialog, int tag) {
        show(dialog);
        EXPECT_EQ(count(ofClass<MenuItem>()), 1u);
        EXPECT_EQ(centerOf(button(tag)).x, 240);
        tap(button(tag));
    };
    tapOnlyButton(CDlgReSureTip::create("", ok), kOk);
    tapOnlyButton(CDlgReSureTip::create("", {}, no), kNo);
    // Without callbacks there is still an OK button, which closes the dialog and adds nothing to
    // answers.
    tapOnlyButton(CDlgReSureTip::create(""), kOk);
    // One word for each tap that had a callback: kNo in the first dialog, then kOk, then kNo.
    EXPECT_EQ(answers, "no ok no ");
    EXPECT_FALSE(sees<CDlgReSureTip>());
}

TEST_F(SharedPiecesTest, AQuestionGrowsAroundItsRichText) {
    CDlgReSureTip* dialog = show(CDlgReSureTip::create(""));
    CCNodePastry* body = dialog->getNodePastry();
    body->enableMultLine(true);
    body->begin();
    body->pushpic("gficons/phoenix_icon.png");
    body->end();
    // The sizes below follow from this height, so the case stops here if the picture has not been
    // laid out as 100 high.
    ASSERT_EQ(body->layoutSize().height, 100);
    // The dialog does not follow its body by itself here: this call comes after end(), when the
    // final height is known.
    dialog->resetDlgSize();
    EXPECT_EQ(widget(dialog, kBackground)->getContentSize(), Size(313, 279));
    EXPECT_EQ(find(button(kOk))->getPosition(), Point(240, 297));
    screenshot("confirmation_rich");
}

TEST_F(SharedPiecesTest, EveryRuleFitsItsDialogOrScrolls) {
    // Counts through the enum's values from 0, so TimeSoul must stay the last one and the values
    // must have no gaps; a type added behind it would be passed over.
    for (int i = 0; i <= static_cast<int>(RuleType::TimeSoul); ++i) {
        const auto type = static_cast<RuleType>(i);
        openRules(type);
        EXPECT_FALSE(find<Label>(textWith("1. "))->isTruncated()) << i;
        EXPECT_EQ(bool(sees(textKey("jinhua_rule_00"))), type == RuleType::SoulEvolution);
        const auto* list = find<TableView>();
        EXPECT_EQ(list != nullptr, type == RuleType::DragonSummon);
        // The list is reached by its tag for each type, even where the query above finds none on
        // display. Its single row is 290 by 200 throughout.
        const CTableViewDelegate* rows = rowsOf(widget<TableView>(find<CDlgWeaponRule>(), 2));
        ASSERT_EQ(rows->GetCounts(), 1u) << i;
        EXPECT_EQ(rows->GetItem(0)->getContentSize(), Size(290, 200)) << i;
        screenshot("rules_" + std::to_string(i));
        // Closed before the next pass, so that the queries there meet just one dialog.
        tap(button(1));
        EXPECT_FALSE(sees<CDlgWeaponRule>());
    }
}

}  // namespace
}  // namespace kavo::test
