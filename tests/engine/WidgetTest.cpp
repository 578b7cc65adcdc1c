/*
 * Drives menus, tables, scroll views and edit boxes with simulated touches and checks what they
 * report. The fixture is itself the tables' data source and the delegate of tables and edit boxes,
 * so their callbacks and those of the buttons end up in one `events` list, in order. Tests often
 * make several taps that should do nothing and compare the list once at the end, where a wrongly
 * accepted tap shows up as an extra entry.
 */
#include "engine/SceneFixture.h"
#include "widgets/EditBox.h"
#include "widgets/Menu.h"
#include "widgets/TableView.h"

namespace kavo::test {
namespace {

using testing::ElementsAre;

Ref<Node> box(Size size) {
    Ref<Node> node = Node::create();
    node->setContentSize(size);
    return node;
}

class WidgetTest : public SceneFixture, public TableViewDataSource, public TableViewDelegate, public EditBoxDelegate {
protected:
    MenuItem* addButton(Menu& menu, const char* name, Point position) {
        MenuItem* item = menu.addChild(MenuItem::createWithImages(box({40, 40}), box({40, 40})));
        item->setPosition(position);
        // The callback keeps the bare pointer, so `name` has to outlive the item, as a string
        // literal does.
        item->setCallback([this, name](MenuItem&) { events.emplace_back(name); });
        return item;
    }

    TableView* addTable() {
        TableView* table = scene->addChild(TableView::create(this, {200, 300}));
        table->setDelegate(this);
        // Reads `rows` through the data source, so a test that wants another number sets it before
        // calling this.
        table->reloadData();
        return table;
    }

    void drag(Point from, Point to, int frames) {
        touches.touchBegan(from);
        for (int i = 1; i <= frames; ++i) {
            // Without the cast, i / frames would be an integer division and stay 0 until the last
            // frame. From y 250 to 50 in 5 frames the finger passes 210, 170, 130, 90 and 50.
            touches.touchMoved(from + (to - from) * (static_cast<float>(i) / frames));
            step();
        }
        touches.touchEnded(to);
    }

    unsigned numberOfCellsInTableView(TableView&) override { return rows; }
    Size cellSizeForTable(TableView&) override { return {200, 100}; }
    Ref<TableViewCell> tableCellAtIndex(TableView&, unsigned) override { return TableViewCell::create(); }
    void tableCellTouched(TableView&, TableViewCell* cell) override {
        events.push_back("row " + std::to_string(cell->getIdx()));
    }
    void editBoxReturn(EditBox& edited) override { events.push_back(edited.getText()); }

    unsigned rows = 50;
};

TEST_F(WidgetTest, AMenuPressesItsTopmostUsableItem) {
    Node* panel = scene->addChild(Node::create());
    Menu* menu = panel->addChild(Menu::create());
    addButton(*menu, "lower", {100, 100});
    MenuItem* upper = addButton(*menu, "upper", {110, 100});
    // An x of 105 lies on both buttons, so the later one takes the tap, and the lower one gets it
    // once the upper is disabled.
    tap({105, 100});
    upper->setEnabled(false);
    tap({105, 100});
    // Let go at x 300, off the button, so nothing is pressed.
    drag({105, 100}, {300, 100}, 2);
    // The rectangle ends at x 100 and the tap at 105 misses it. The last tap, at 95, would be
    // inside, so there the hidden parent alone keeps the menu quiet.
    menu->SetTouchRect({0, 0, 100, 200});
    tap({105, 100});
    panel->setVisible(false);
    tap({95, 100});
    EXPECT_THAT(events, ElementsAre("upper", "lower"));
}

TEST_F(WidgetTest, APressSwapsOrGrowsTheImage) {
    MenuItem* item = addButton(*scene->addChild(Menu::create()), "ok", {100, 100});
    touches.touchBegan({100, 100});
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    touches.touchCancelled();

    item->setBtnType(MenuItem::kGrow);
    touches.touchBegan({100, 100});
    // Two frames, a fifteenth of a second, are enough for the whole growth to 1.2.
    step(2);
    EXPECT_FALSE(item->getSelectedImage()->isVisible());
    EXPECT_FLOAT_EQ(item->getNormalImage()->getScale(), 1.2f);
    touches.touchEnded({100, 100});
    step(2);
    EXPECT_FLOAT_EQ(item->getNormalImage()->getScale(), 1);
    EXPECT_THAT(events, ElementsAre("ok"));
}

TEST_F(WidgetTest, ATableCoastsKeepsOnlyCellsInViewAndSpringsBack) {
    TableView* table = addTable();
    const float top = table->minContainerOffset().y;
    tap({50, 250});
    // Pulls the list past its first row, hence the offset below `top`. One second later it has to
    // be back exactly.
    drag({50, 250}, {50, 50}, 5);
    EXPECT_LT(table->getContentOffset().y, top);
    step(30);
    EXPECT_EQ(table->getContentOffset().y, top);

    drag({50, 50}, {50, 250}, 5);
    // The content follows the finger one to one: 200 up, 200 more offset. The release then carries
    // it at least another 200 within three seconds.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, top + 200);
    step(90);
    EXPECT_GT(table->getContentOffset().y, top + 400);
    // Rows 100 high in a view 300 high can show in part at four places at most, of the 50 there
    // are.
    EXPECT_LE(table->getContainer()->getChildren().size(), 4u);
    EXPECT_FALSE(table->cellAtIndex(0));
    EXPECT_THAT(events, ElementsAre("row 0"));
}

TEST_F(WidgetTest, AShortTableRestsAtItsFirstCellsEdge) {
    rows = 2;
    TableView* table = addTable();
    // Two rows fill 200 of the 300, against the top edge, so y 50 hits blank space and 150 hits
    // row 1. Filled from the bottom, y 50 is row 0. Sideways, row 1 spans x 200 to 400, and the
    // offset of -150 brings it to 50 to 250, under the tap at 100.
    tap({50, 50});
    tap({50, 150});
    table->setVerticalFillOrder(FillOrder::BottomUp);
    tap({50, 50});
    table->setDirection(ScrollDirection::Horizontal);
    table->setContentOffset({-150, 0});
    tap({100, 50});
    EXPECT_THAT(events, ElementsAre("row 1", "row 0", "row 1"));
}

TEST_F(WidgetTest, DraggingAListDoesNotPressTheButtonUnderTheFinger) {
    ScrollView* view = scene->addChild(ScrollView::create({200, 300}, box({200, 900})));
    // Lower priorities are asked first, so the list hears of the touch before the menu does.
    view->setTouchPriority(Menu::kDefaultPriority - 1);
    addButton(*view->addChild(Menu::create()), "button", {100, 200});
    tap({100, 200});
    drag({100, 200}, {100, 100}, 4);
    EXPECT_THAT(events, ElementsAre("button"));
}

TEST_F(WidgetTest, AListOrEditBoxUnderAHiddenParentTakesNoTouch) {
    Node* panel = scene->addChild(Node::create());
    TableView* table = panel->addChild(TableView::create(this, {200, 300}));
    table->setDelegate(this);
    table->reloadData();
    EditBox* field = panel->addChild(EditBox::create({200, 30}, nullptr));
    field->setPosition({340, 400});
    panel->setVisible(false);
    tap({50, 250});
    tap({340, 400});
    EXPECT_EQ(EditBox::focused(), nullptr);
    panel->setVisible(true);
    // The same two points now work, which shows that the earlier taps were well aimed and failed
    // because of the hidden parent.
    tap({50, 250});
    tap({340, 400});
    EXPECT_EQ(EditBox::focused(), field);
    EXPECT_THAT(events, ElementsAre("row 0"));
}

TEST_F(WidgetTest, AnEditBoxCountsCharactersAndEndsOnATapElsewhere) {
    EditBox* field = scene->addChild(EditBox::create({200, 30}, nullptr));
    field->setPosition({240, 400});
    field->setDelegate(this);
    field->setMaxLength(4);
    field->setPassword(true);
    tap({240, 400});
    ASSERT_EQ(EditBox::focused(), field);
    // The newline is dropped and four characters fit: a, 战, 魂 and b. Two deletions leave a战, shown
    // as two dots.
    field->insertText("a\n战魂bcd");
    field->deleteBackward();
    field->deleteBackward();
    EXPECT_EQ(field->getShownText(), "••");
    tap({10, 10});
    EXPECT_EQ(EditBox::focused(), nullptr);
    EXPECT_THAT(events, ElementsAre("a战"));

    // A byte that begins no character counts as one, and so does the lead of one cut short.
    field->replaceText("\xe4\xb8\x61" + std::string(100'000, '\x80'));
    // The four that fit are e4, b8, the letter a and the first 80; the rest of the long run is cut
    // off.
    EXPECT_EQ(field->getText(), "\xe4\xb8\x61\x80");
    field->deleteBackward();
    EXPECT_EQ(field->getShownText(), "•••");
}

}  // namespace
}  // namespace kavo::test
