/*
 * Plays back a finished sweep: the rewards are all known when the panel opens, and only their
 * display is spread over time. init builds the bar and the table, then calls callback_SDDetail,
 * which reveals one pass and schedules itself until none is left. The bar runs on its own timer
 * and does not follow the passes.
 */
#include "world/stage/SweepPanel.h"

#include "actions/Actions.h"
#include "core/data/tables/MapTables.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/ScreenPos.h"
#include "ui/widgets/CCNodePastry.h"
#include "world/stage/StageLook.h"
#include "world/stage/SweepText.h"

namespace kavo {
namespace {

constexpr Rect kTableView{30, 60, 370, 368};
constexpr float kTextWidth = 350;
constexpr int kFontSize = 20;

constexpr float kProgressSeconds = 0.2f;
constexpr float kSecondsPerPass = 0.5f;
constexpr float kSecondsBeforeOk = 3;

}  // namespace

bool SweepPanel::init(std::uint32_t mapId, std::vector<SdStruct> passes, Handlers handlers) {
    if (!LayerDlg::init()) return false;
    m_onProgressEnd = std::move(handlers.onProgressEnd);
    m_passes = std::move(passes);
    m_panel = addSprite(this, "map/mapquest/map_list_saodangjiesuan.png", {.at = GetScreenPos(37, 157, 409, 513)});
    if (const Mapdiaoluounit* stage = GetDituName(mapId)) {
        addStageName(*m_panel, *stage, {185, 490}, {200, 24}, TextAlignment::Left);
    }
    m_okButton =
        addButton(m_panel, "map/mapquest/map_wanchengsaodang.png", {.at = {200, 32}}, std::move(handlers.onOk));
    // Hidden until the last pass has been shown for a while, so the player cannot close the panel
    // early with it.
    m_okButton->setVisible(false);
    addProgressBar();
    addTable();
    // Has to come last, as it writes into the text that addTable creates.
    callback_SDDetail();
    return true;
}

void SweepPanel::addProgressBar() {
    constexpr Point kLeftMiddle{0, 0.5f};
    addSprite(m_panel, "map/mapquest/map_saodangjindu.png", {.at = {11, 457}, .anchor = kLeftMiddle});
    Node* filling = addNineSlice(m_panel, "map/mapquest/map_saodangjindu1.png", {375, 20},
                                 {.at = {13, 457}, .anchor = kLeftMiddle});
    // The filling is anchored at its left edge, so scaling it from 0 to 1 makes it grow to the
    // right.
    filling->setScaleX(0);
    filling->runAction(act::scaleTo(kProgressSeconds, 1));

    // The runner takes as long as the filling, so both arrive together. The callback sits behind
    // the move in the sequence and therefore fires only on arrival.
    Sprite* runner = addSprite(m_panel, "map/mapquest/map_zhengzaisaodang.png", {.at = {24, 457}});
    runner->runAction(act::sequence(
        {act::moveTo(kProgressSeconds, {374, 457}), act::call([this, runner] { callback_ProgressEnd(*runner); })}));
}

void SweepPanel::callback_ProgressEnd(Sprite& runner) const {
    runner.setPicture("map/mapquest/map_saodangwan.png");
    if (m_onProgressEnd) m_onProgressEnd();
}

// The table has a single row, which grows with the text.
void SweepPanel::addTable() {
    m_table = addList(m_panel, kTableView, {kTextWidth, kTableView.height});
    CTableViewDelegate* rows = rowsOf(m_table);
    rows->SetScrollSprite(addNineSlice(m_table, "zhuangbei/main_bar_bg.png", {9, kTableView.height}, corner(354, 0)));
    rows->SetScroll(addSprite(m_table, "etc/main_bar.png", corner(353, 0)));

    const Ref<Sprite> row = makeRow();
    m_text = addAt(row, CCNodePastry::create(), corner(0, 0));
    m_text->enableMultLine(true);
    m_text->setHorizontalAlignment(TextAlignment::Left);
    m_text->setContentSize({kTextWidth, kTableView.height});
    rows->AddItem(row);
}

// Three passes appear at 0, 0.5 and 1 second, and the button follows at 4 seconds. With no passes
// the first call goes straight to the wait for the button, and describeSweep caps the count, so
// nothing is read past the end.
void SweepPanel::callback_SDDetail() {
    ++m_shown;
    RefreshTable();
    if (m_shown < m_passes.size()) {
        runAction(act::after(kSecondsPerPass, [this] { callback_SDDetail(); }));
    } else {
        runAction(act::after(kSecondsBeforeOk, [this] { m_okButton->setVisible(true); }));
    }
}

void SweepPanel::RefreshTable() {
    m_text->begin();
    // The whole text is rebuilt each time, because describeSweep returns the runs from the first
    // pass on and not just the new ones.
    for (const TextRun& run : describeSweep(m_passes, m_shown)) m_text->pushtxt(run.text, kFontSize, run.color);
    m_text->end();

    // The height is known only after the text has been laid out. The text and the row both take it
    // before the reload, so that the table scrolls over the new length.
    const float height = m_text->layoutSize().height;
    m_text->setContentSize({kTextWidth, height});
    CTableViewDelegate* rows = rowsOf(m_table);
    rows->SetSize(kTextWidth, height);
    m_table->reloadData();
    // A text that needs scrolling is moved so that its newest pass is in view; a shorter one stays
    // at the top.
    if (rows->ShowScroll(*m_table)) {
        m_table->setContentOffset(m_table->maxContainerOffset());
    } else {
        m_table->scrollToTop();
    }
}

}  // namespace kavo
