/*
 * Fills a table with stage rows and moves them on and off the screen. build has to come first,
 * because it stores the table and the start handler that fill and the slides use. fill keeps the
 * map ids in row order, and a tap on a row finds its stage through that list. The slides move rows
 * by relative distances, so a row must start exactly one screen width away from its place to end
 * up there.
 */
#include "world/stage/StageCells.h"

#include "actions/Actions.h"
#include "core/data/CMyInfo.h"
#include "core/data/tables/MapTables.h"
#include "ui/guide/CLeadMgr.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/text/Format.h"
#include "world/stage/StageLook.h"

namespace kavo {
namespace {

constexpr int kNewMark = 962840;
constexpr float kRestingX = 37;
constexpr float kScreenWidth = kDesignSize.width;
constexpr unsigned kCellsInView = 5;
constexpr float kStagger = 0.05f;

}  // namespace

void StageCells::build(TableView* table, StageHandler onChosen, StageHandler onStart) {
    m_table = table;
    m_onStart = std::move(onStart);
    rowsOf(table)->SetTableNewSelector([this](unsigned index) { QuestCellNew(index); });
    rowsOf(table)->SetTableSelector(
        [this, onChosen = std::move(onChosen)](const TableViewCell& cell) { onChosen(m_mapIds.at(cell.getIdx())); });
}

void StageCells::fill(const std::vector<std::uint32_t>& mapIds) {
    // Ids 1, 2, 3 become 3, 2, 1, so row 0 shows the last stage. The table selector looks up a
    // row's index in this list, so the rows must be built in the same order.
    m_mapIds.assign(mapIds.rbegin(), mapIds.rend());
    fillList(m_table, m_mapIds, [this](std::uint32_t mapId) { return insertMapInfo(*GetDituName(mapId)); });
    RunCellEnterAction();
}

Ref<Node> StageCells::insertMapInfo(const Mapdiaoluounit& stage) const {
    const Ref<Sprite> cell = makeRow(formatText("map/mapquest/map_list_twocopies%d.png", static_cast<int>(stage.kind)),
                                     {kRestingX + kScreenWidth, 0});
    addStageName(*cell, stage, {245, 85}, {300, 24});
    addFigure(*cell, stage.shownValue, {275, 51}, {30, 0});
    addStaminaCost(*cell, stage, {130, 22});
    addStars(*cell, stage, "map/mapquest/map_star.png", {183, 21}, 35);
    addBossIcon(*cell, stage, {50, 55}, BossRow::Required);

    if (guides().isLeadHasDone(kGuideFirstMap) && guides().isLeadHasDone(kGuideSecondMap)) {
        // The handler and the id are captured by value, so the button does not reach back into
        // this object when it is tapped.
        addButton(cell, "map/map_list_twocopies_start.png", {.at = {350, 35}, .tag = static_cast<int>(stage.mapId)},
                  [onStart = m_onStart, mapId = stage.mapId] { onStart(mapId); });
    }
    if (g_pMyInfo->isQuestCompelete(stage.mapId)) {
        addSprite(cell, "map/map_new.png", {.at = {138, 84}, .tag = kNewMark});
    } else {
        addSprite(cell, "map/map_done.png", {.at = {138, 84}});
    }
    return cell;
}

// Called whenever the cell comes into view.
void StageCells::QuestCellNew(unsigned index) const {
    Node* mark = findWidget(rowsOf(m_table)->GetItem(index), kNewMark);
    // A mark that is still pulsing is left alone. A second pulse would run on top of the first,
    // and scaleBy works from whatever size the mark has at that moment.
    if (!mark || mark->numberOfRunningActions() > 0) return;
    mark->runAction(act::repeatForever(act::sequence({act::scaleBy(0.5f, 1.3f), act::scaleTo(0.5f, 1)})));
}

void StageCells::RunCellEnterAction() const {
    slideIn(0, -kScreenWidth, -20, 0.15f);
}

void StageCells::comeBackFromLeft() {
    m_table->scrollToTop();
    m_table->setTouchEnabled(true);
    slideIn(0.2f, kScreenWidth, 40, 0.05f);
}

void StageCells::leaveToLeft() {
    slideOut(-kScreenWidth);
}

void StageCells::leaveToRight() {
    slideOut(kScreenWidth);
}

void StageCells::slideIn(float delay, float distance, float overshoot, float settleSeconds) const {
    for (unsigned index = 0; Node* cell = rowsOf(m_table)->GetItem(index); ++index) {
        // Rows from index 5 on go straight to their place. Their actions are stopped first, or an
        // unfinished slide would carry them on from there.
        if (index >= kCellsInView) {
            cell->stopAllActions();
            cell->setPositionX(kRestingX);
            continue;
        }
        // From fill, a row moves from 37 plus a screen width to 17 and settles at 37. From
        // comeBackFromLeft it moves from 37 minus a screen width to 77 and settles at 37. Row 4
        // starts 0.2 seconds after row 0.
        cell->runAction(
            act::sequence({act::delay(delay + static_cast<float>(index) * kStagger),
                           act::moveBy(0.1f, {distance + overshoot, 0}), act::moveBy(settleSeconds, {-overshoot, 0})}));
    }
}

void StageCells::slideOut(float distance) const {
    m_table->setTouchEnabled(false);
    for (unsigned index = 0; Node* cell = rowsOf(m_table)->GetItem(index); ++index) {
        cell->runAction(
            act::sequence({act::delay(static_cast<float>(index) * kStagger), act::moveBy(0.15f, {distance, 0})}));
    }
}

}  // namespace kavo
