/*
 * Fills one list panel in two ways: with the combinations of a given unit followed by its story,
 * or with all the lucky lineups under another heading. Both init overloads call build first,
 * because the list and heading they fill come from the layout that it loads. The two forms draw a
 * combination with the same rowFor, so a change to its places shows in both.
 */
#include "roster/detail/LineupPanel.h"

#include "core/data/tables/UnitTables.h"
#include "roster/detail/DetailCanvas.h"
#include "roster/detail/HeroStatistics.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"
#include "ui/layout/SetWidgets.h"

namespace kavo {
namespace {

enum Tag { kTagBase = 200000, kBackButton = 200030, kList = 200040, kHeading = 200555 };

// These places are meant for a row of kRowSize; change the two together.
constexpr CombinationPlaces kPlaces{
    .name = {210, 160}, .text = {210, 40}, .textWidth = 400, .line = {0, -4}, .firstIcon = {40, 120}};
constexpr Size kRowSize{440, 200};

Ref<Node> makeSizedRow() {
    Ref<Node> row = makeRow();
    row->setContentSize(kRowSize);
    return row;
}

Ref<Node> rowFor(const LineUp& combination) {
    Ref<Node> row = makeSizedRow();
    addCombination(*row, combination, kPlaces);
    return row;
}

}  // namespace

bool LineupPanel::init(std::uint32_t unitId, std::function<void()> onBack) {
    build(std::move(onBack));
    InitZhenrongDlg(unitId);
    return true;
}

bool LineupPanel::init(std::function<void()> onBack) {
    build(std::move(onBack));
    setPicture(this, kHeading, "boss/social_xingyunzhenr1.png");
    fillList(widget<TableView>(this, kList), g_vluckylineup, rowFor);
    return true;
}

void LineupPanel::build(std::function<void()> onBack) {
    buildScreen({.file = "knight/team/lineupdlg.xml", .tagBase = kTagBase, .menuZ = 2});
    bindButton(this, kBackButton, std::move(onBack), sound::kCancel);
}

// The rows are collected first and handed over in one go. A unit id that the table lacks still
// lists its combinations and merely gets no story.
void LineupPanel::InitZhenrongDlg(std::uint32_t unitId) {
    std::vector<Ref<Node>> rows;
    for (const LineUp* combination : combinationsOf(unitId)) rows.push_back(rowFor(*combination));
    if (const UnitInfo* unit = GetUnitInfoByid(unitId)) {
        // The reference points into the vector, so no row may be added while it is in use.
        const Ref<Node>& story = rows.emplace_back(makeSizedRow());
        addSprite(story, "knight/team/knight_allstory.png", corner(0, 190));
        addLabel(story, unit->description, canvasText({400, 0}), {.at = {210, 90}});
    }
    setRows(widget<TableView>(this, kList), rows);
}

}  // namespace kavo
