/*
 * Builds screens from small XML layouts and checks where the widgets land, how they react to taps
 * and drags, and what becomes of damaged or missing data. Most tests write a layout as an asset,
 * build a dialog from it and look the widgets up by tag, or by a path of tags when they are
 * nested. Layouts count y from the top while nodes count it from the bottom, so many expected
 * values are 800 minus something. Text tables are covered in the same way, and there the file must
 * be written before the first lookup.
 */
#include <gmock/gmock.h>

#include "ui/LayerDlg.h"
#include "ui/UiTest.h"
#include "ui/layout/Lists.h"
#include "ui/layout/LoadXml.h"
#include "ui/layout/ScreenPos.h"
#include "ui/layout/SetWidgets.h"
#include "ui/widgets/CCNodePastry.h"
#include "ui/widgets/CCStrokeLabel.h"
#include "ui/widgets/CCheckBox.h"
#include "widgets/EditBox.h"

namespace kavo::test {
namespace {

// The parent's picture is 380 x 64.
constexpr std::string_view kEveryKind = R"(
  <w type="sprite" pic="etc/battle_addatk.png" x="7" y="20" w="381" h="65" tag="1">
    <w type="sprite" pic="etc/map_new_2.png" x="330" y="5" w="43" h="23" tag="2"/>
    <w type="label" text="Nested" x="120" y="4" w="100" h="30" tag="3"/>
    <w type="label" text="Corner" ext="2" x="130" y="4" size="18" tag="4"/>
    <w type="button" normal="etc/main_icon_sword.png" selected="etc/main_icon_staff.png" id="77"
       x="320" y="32" w="26" h="26" tag="5"/>
    <w type="strokelabel" text="Stroked" shader="0" x="230" y="20" w="120" h="30" ext="2" tag="6"/>
    <w type="checkbox" normal="etc/main_icon_shield.png" selected="etc/main_icon_shield.png"
       checked="etc/main_icon_arrow.png" x="20" y="200" w="26" h="26" tag="7"/>
  </w>
  <w type="unknown"><w type="label" text="Skipped" tag="8"/></w>
  <w type="label" text="Top level" x="100" y="200" w="100" h="30"/>
  <w type="9sprite" pic="etc/main_icon__bg_3.png" x="20" y="660" w="440" h="120" tag="9"/>
  <w type="editbox" text="Your name" pic="etc/battle_addatk.png" x="240" y="195" w="200" h="40" tag="10"/>
  <w type="pastry" text="Rich text" Alignment="kCCTextAlignmentLeft" x="0" y="260" w="100" h="20" tag="11"/>
  <w type="button" normal="etc/main_icon__bg_1.png" selected="etc/main_icon__bg_2.png" id="12"
     x="380" y="300" w="95" h="100" tag="12"/>
  <w type="tableview" x="20" y="280" w="300" h="400" sw="300" sh="100" tag="13">
    <w type="9sprite" pic="cg/cover_point.png" ext="4" x="280" w="20" h="400" tag="16"/>
    <w type="sprite" pic="combat/a_0.png" ext="3" x="282" scrollscale="2" tag="17"/>
    <w type="sprite" pic="etc/main_icon__bg_1.png" ext="1" tag="14"/>
    <w type="sprite" pic="etc/main_icon__bg_2.png" ext="1" tag="15"/>
  </w>)";

class LayoutTest : public UiTest {
protected:
    // Writes the widgets as an asset of a fixed name and builds the shown dialog from it. tagBase
    // is added to the tags in the layout, so tag 1 with a base of 100 is found as 101.
    LayerDlg* build(std::string_view widgets, int tagBase = 0) {
        writeAsset("layout.xml", "<layout>" + std::string(widgets) + "</layout>");
        LayerDlg* screen = show(LayerDlg::create());
        screen->setTopmost();
        screen->buildScreen({.file = "layout.xml", .tagBase = tagBase, .background = {30, 40, 70, 255}});
        return screen;
    }
};

}  // namespace

TEST_F(LayoutTest, PlacesEveryKindOfWidget) {
    LayerDlg* screen = build(kEveryKind, 100);
    // Centres come from the corner plus half the size: the first sprite is at 7 + 381 / 2 = 197.5
    // and 800 - 20 - 65 / 2 = 747.5. Nested ones count from the top of the parent's picture, so
    // the button's y is 64 - 32 - 13 = 19. Plain labels given a box sit one higher than their
    // middle, 800 - 200 - 15 + 1 = 586. The table is placed by its lower left corner, 800 - 280 -
    // 400 = 120.
    const std::pair<TagPath, Point> expected[] = {
        {101, {197.5f, 747.5f}}, {{101, 102}, {351, 48}}, {{101, 103}, {170, 46}}, {{101, 104}, {130, 3}},
        {{101, 105}, {333, 19}}, {{101, 106}, {230, 19}}, {107, {33, 587}},        {100, {150, 586}},
        {109, {240, 80}},        {110, {340, 585}},       {111, {50, 530}},        {112, {427.5f, 450}},
        {113, {20, 120}},
    };
    for (const auto& [path, position] : expected) {
        EXPECT_EQ(widget(screen, path)->getPosition(), position) << "tag " << path.tags.back();
    }
    // The checkbox is written inside the sprite but hangs in the screen's menu, which is why its
    // path has a single tag and its y is 800 - 200 - 13 = 587.
    EXPECT_EQ(widget<CCheckBox>(screen, 107)->getParent(), screen->menu());
    // A nested button gets a menu of its own under the sprite, and that menu carries the button's
    // tag.
    EXPECT_EQ(widget<MenuItem>(screen, {101, 105})->getParent(), widget(screen, 101)->getChildByTag<Menu>(105));
    EXPECT_EQ(widget<EditBox>(screen, 110)->getPlaceHolder(), "Your name");
    EXPECT_EQ(widget<CCNodePastry>(screen, 111)->getString(), "Rich text");
    EXPECT_EQ(widget<CCStrokeLabel>(screen, {101, 106})->getString(), "Stroked");
    // The children with ext 1 become the rows in their written order, so tag 15 is row 1.
    EXPECT_EQ(rowsOf(widget<TableView>(screen, 113))->GetItem(1)->getTag(), 115);
    // An unknown type is left out together with what it contains.
    EXPECT_FALSE(sees("Skipped"));
    screenshot("toolkit_layout");
}

TEST_F(LayoutTest, ButtonsReportTheirIdAndCheckBoxesToggleFirst) {
    LayerDlg* screen = build(kEveryKind);
    std::vector<int> seen;
    const auto noteId = [&](MenuItem& sender) { seen.push_back(sender.getId()); };
    bindButton(screen, 12, noteId);
    bindButton(screen, {1, 5}, noteId);
    // The handler reads the state of the box while it is being called, so the 1 expected below
    // proves that the box toggles before it reports.
    CCheckBox* box = bindCheckBox(screen, 7, [&] { seen.push_back(widget<CCheckBox>(screen, 7)->isChecked()); });
    box->setHideNormal(true);

    for (const int tapped : {12, 5, 7}) tap(button(tapped));
    // The second entry is 77 because a button reports its id, not the tag 5 that it is found by.
    EXPECT_THAT(seen, testing::ElementsAre(12, 77, 1));
    EXPECT_TRUE(heard(sound::kConfirm) && heard(sound::kPage));
    EXPECT_TRUE(sees(picture("etc/main_icon_arrow.png")));
    // With setHideNormal the normal picture is made transparent while the box is checked, and
    // comes back when it is not.
    EXPECT_EQ(box->getOpacity(), 0);

    box->SetCheck(false);
    EXPECT_FALSE(sees(picture("etc/main_icon_arrow.png")));
    EXPECT_EQ(box->getOpacity(), 255);
}

TEST_F(LayoutTest, ALongListScrollsWithItsBar) {
    LayerDlg* screen = build(kEveryKind);
    auto* list = widget<TableView>(screen, 13);
    const Node* track = widget(list, 16);
    const Node* thumb = widget(list, 17);
    const auto rowFor = [](const char* name) {
        Ref<Sprite> row = makeRow("etc/main_icon__bg_3.png");
        addLabel(row, name, {}, corner(110, 35));
        return row;
    };
    fillList(list, std::vector{"One", "Two", "Three", "Four"}, rowFor);
    // Four rows of 100 fill the 400 of the view exactly, so there is nothing to scroll and the bar
    // stays hidden.
    EXPECT_FALSE(thumb->isVisible() || track->isVisible());

    fillList(list, std::vector{"One", "Two", "Three", "Four", "Five", "Six", "Seven"}, rowFor);
    EXPECT_TRUE(thumb->isVisible() && track->isVisible());
    EXPECT_EQ(thumb->getPosition().y, 660);
    // Seven rows are 700 high and the view shows 400, which leaves 300 below the visible part.
    // That is the track's y while the list stands at its top.
    EXPECT_EQ(track->getPosition().y, 300);

    // The drag covers 350, more than the 300 there is to scroll, so the list comes to rest at its
    // end.
    drag({100, 650}, {100, 300});
    stepSeconds(1);
    EXPECT_NEAR(thumb->getPosition().y, 0, 0.01);

    std::vector<unsigned> touched;
    rowsOf(list)->SetTableSelector([&](TableViewCell& cell) { touched.push_back(cell.getIdx()); });
    tap(text("Seven"));
    rowsOf(list)->setVisible(false);
    tap(text("Six"));
    // Row "Seven" has index 6. The tap on "Six" is not reported, because the rows were hidden by
    // then.
    EXPECT_THAT(touched, testing::ElementsAre(6));

    // Index 7 is past the last row and changes nothing. Deleting row 0 then leaves six, so index 6
    // no longer exists.
    rowsOf(list)->DeleteItem(7);
    rowsOf(list)->DeleteItem(0);
    EXPECT_EQ(rowsOf(list)->GetCounts(), 6u);
    EXPECT_EQ(rowsOf(list)->GetItem(6), nullptr);
}

TEST_F(LayoutTest, AScrollBarNeedsNoTrack) {
    LayerDlg* screen = build(R"(<w type="tableview" w="300" h="100" sw="300" sh="100" tag="1">
        <w type="sprite" pic="combat/a_0.png" ext="3" tag="2"/>
        <w type="sprite" pic="empty.png" ext="1"/><w type="sprite" pic="empty.png" ext="1"/></w>)");
    // Two rows of 100 in a view of 100 make the list scroll, and the thumb is placed although the
    // layout has no track for it.
    EXPECT_EQ(widget(screen, {1, 2})->getPosition().y, 180);
}

TEST_F(LayoutTest, WidgetsSlideIn) {
    LayerDlg* screen = build(R"(<w type="sprite" pic="empty.png" x="240" y="400" action="right" tag="1"/>
                                <w type="sprite" pic="empty.png" x="240" y="400" action="buttom" tag="2"/>
                                <w type="sprite" pic="empty.png" x="240" y="400" action="top" tag="3"/>)");
    // A sliding widget starts away from its place, at x 480 for "right" and y 0 for "buttom".
    // "top" shows no such start and is in place at once.
    EXPECT_EQ(widget(screen, 1)->getPosition(), Point(480, 400));
    EXPECT_EQ(widget(screen, 2)->getPosition(), Point(240, 0));
    EXPECT_EQ(widget(screen, 3)->getPosition(), Point(240, 400));
    stepSeconds(0.2f);
    // On its way from 480 the widget runs past 240 before it settles there, so the value is below
    // the target here.
    EXPECT_LT(widget(screen, 1)->getPosition().x, 240);
    stepSeconds(0.2f);
    EXPECT_EQ(widget(screen, 1)->getPosition(), Point(240, 400));
    EXPECT_EQ(widget(screen, 2)->getPosition(), Point(240, 400));
}

TEST_F(LayoutTest, KeyFramesMoveANode) {
    writeAsset("keys.xml", R"(<keys><k Time="0"/><k Time="500" PosX="30" PosY="100" ScaleX="2" Angle="90"/></keys>)");
    Node* node = show(Node::create());
    RunActionXml("keys.xml", node, false);
    stepSeconds(0.6f);
    // Time is in milliseconds, so the last key at 500 has been reached after 0.6 seconds. PosY
    // counts from the top: 800 - 100 = 700.
    EXPECT_EQ(node->getPosition(), Point(30, 700));
    EXPECT_EQ(node->getScaleX(), 2);
    EXPECT_EQ(node->getRotation(), 90);
}

TEST_F(LayoutTest, NumbersAreDecimal) {
    // Reading stops at the first character that is not a digit: "0x10" gives 0 and "7b" gives 7.
    // "010" is 10 and not octal, a leading plus or space is accepted, a number too large becomes
    // INT32_MAX, and text without digits gives 0.
    LayerDlg* screen = build(R"(<w type="label" text="a" x="0x10" y="010" w="20" h="2" tag="0x10"/>
        <w type="label" text="b" x="+30" y=" 40" w="20" h="2" tag="7b"/>
        <w type="label" text="c" x="99999999999" y="x" w="20" h="2" tag="9"/>)");
    EXPECT_EQ(widget(screen, 0)->getPosition(), Point(10, 800 - 9 - 1));
    EXPECT_EQ(widget(screen, 7)->getPosition(), Point(40, 800 - 39 - 1));
    EXPECT_EQ(widget(screen, 9)->getPosition().x, static_cast<float>(INT32_MAX) + 10);
    EXPECT_EQ(widget(screen, 9)->getPosition().y, 800 + 1 - 1);
}

TEST_F(LayoutTest, AMissingPictureEndsOnlyItsOwnLevel) {
    expectMissing("gone.png");
    LayerDlg* screen = build(R"(<w type="sprite" pic="empty.png" tag="1">
        <w type="sprite" pic="gone.png" tag="2"/><w type="label" tag="3"/></w><w type="label" tag="4"/>)");
    // Label 3 follows the missing picture on the same level and is not built, while label 4 on the
    // level above still is.
    EXPECT_FALSE(findWidget(screen, {1, 3}));
    EXPECT_TRUE(findWidget(screen, 4));
}

TEST_F(LayoutTest, AMalformedLayoutBuildsNothing) {
    std::string tooDeep;
    for (int i = 0; i < 100000; ++i) tooDeep += R"(<w type="label">)";
    // The contents are an empty file, one that breaks off after a complete label, and one nested
    // 100000 deep. The complete label must not be built either, since a failed load leaves the
    // layer without children.
    for (const std::string& content : {std::string(), std::string("<a><w type=\"label\"/><w"), tooDeep}) {
        writeAsset("bad.xml", content);
        const Ref<Node> layer = Node::create();
        EXPECT_FALSE(LoadXml("bad.xml", layer.get(), nullptr));
        EXPECT_TRUE(layer->getChildren().empty());
    }
}

// An update may install a layout too large to build in time, or too deep to parse; the packaged one serves instead.
TEST_F(LayoutTest, ALayoutTooLargeOrTooDeepIsDamagedAndThePackagedOneServes) {
    std::string tooLarge = "<layout>";
    for (int i = 0; i < 5'000; ++i) tooLarge += R"(<w type="label" text="x"/>)";
    std::string tooDeep;
    for (int i = 0; i < 1'000; ++i) tooDeep += R"(<w type="label">)";
    std::vector<std::string> damaged;
    assets::setDamageHandler([&](const std::string& path) { damaged.push_back(path); });
    const std::string contents[] = {tooLarge + "</layout>", tooDeep};
    for (const std::string& content : contents) {
        writeAsset("boss/boss.xml", content);
        const Ref<Node> layer = Node::create();
        const Ref<Menu> menu = Menu::create();
        EXPECT_TRUE(LoadXml("boss/boss.xml", layer.get(), menu.get()));
        EXPECT_FALSE(layer->getChildren().empty());
        // The address difference is the index of the content, so the handler must have been called
        // exactly once for each file up to now.
        EXPECT_EQ(damaged.size(), static_cast<std::size_t>(&content - contents + 1));
    }
    // The handler refers to a local vector, so it has to be taken off before that goes out of
    // scope.
    assets::setDamageHandler({});
}

TEST_F(LayoutTest, AMissingWidgetIsReportedAndHarmless) {
    LayerDlg* screen = build(R"(<w type="sprite" pic="empty.png" tag="1"/>)");
    // findWidget returns null without a record, whereas the calls below go on working with an
    // object of the type asked for and note what was missing.
    EXPECT_FALSE(findWidget<Label>(screen, 1));
    EXPECT_TRUE(assets::missing().empty());

    setText(screen, 1, "Not a label");
    setPicture(screen, {1, 2}, "empty.png");
    addLabel(widget<Sprite>(screen, 3), "Hidden", {}, {});
    addLabel(findWidget(screen, 3), "Hidden", {}, {})->setColor(kGold);
    fillList(widget<TableView>(screen, 4), std::vector{1}, [](int) { return makeRow(); });
    widget<EditBox>(screen, 5)->setText("Hidden");
    EXPECT_EQ(bindButton(screen, 6, [] {}), widget<MenuItem>(screen, 6));

    EXPECT_FALSE(sees("Hidden"));
    // One record for each of 1, {1, 2}, 3, 4, 5 and 6. Tag 6 is asked for twice and counts once.
    EXPECT_EQ(assets::missing().size(), 6u);
    assets::forgetMissing();
}

TEST_F(LayoutTest, TheTextTableKeepsTheLastTextOfAKeyAndIsReadOnce) {
    writeAsset("string.xml", R"(<t><s name="a" text="first"/><s name="a" text="%d é"/><s name="b"/><s text="x"/></t>)");
    // This first lookup reads the table, and the later entry for "a" wins over the earlier one.
    EXPECT_EQ(formatKey("a", 3), "3 é");
    EXPECT_EQ(getStringByName("b"), "");

    writeAsset("string.xml", R"(<t><s name="c" text="late"/></t>)");
    expectMissing("text c");
    // The table is already in memory, so the rewritten file is not looked at and "c" stays
    // unknown.
    EXPECT_EQ(getStringByName("c"), "");
}

// The table is read before the version check that could replace it, so a damaged one must not stop a start.
TEST_F(LayoutTest, AMalformedTextTableGivesWayToThePackagedOne) {
    writeAsset("string.xml", R"(<t><s name="a" text="first"/><s)");
    expectMissing("text a");
    // The entry for "a" comes before the damage, yet it is dropped with the rest of the file.
    EXPECT_EQ(getStringByName("a"), "");
    EXPECT_NE(getStringByName("qmv_dlg_update_tip2"), "");
}

TEST_F(LayoutTest, AnOversizedTextTableGivesWayToThePackagedOne) {
    // The text is well formed and 8 MiB of it is a comment, so size is the only reason to refuse
    // it.
    writeAsset("string.xml", R"(<t><s name="a" text="first"/><!--)" + std::string(8 << 20, ' ') + "--></t>");
    expectMissing("text a");
    EXPECT_EQ(getStringByName("a"), "");
    EXPECT_NE(getStringByName("qmv_dlg_update_tip2"), "");
}

TEST_F(LayoutTest, ANodesRectangleIgnoresItsAnchor) {
    const Ref<Node> node = Node::create();
    node->setContentSize({40, 20});
    node->setPosition({100, 100});
    // The rectangle is centred on the position: 100 - 40 / 2 = 80 and 100 - 20 / 2 = 90.
    EXPECT_EQ(GetNodeRect(node), Rect(80, 90, 40, 20));
    EXPECT_EQ(GetNodeRect(nullptr), Rect());
}

}  // namespace kavo::test
