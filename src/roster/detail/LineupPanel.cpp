#include "roster/detail/LineupPanel.h"

#include "core/data/tables/UnitTables.h"
#include "roster/detail/DetailCanvas.h"
#include "roster/detail/HeroStatistics.h"
#include "ui/layout/AddWidgets.h"
#include "ui/layout/Lists.h"

namespace kavo {
namespace {

enum Tag { kTagBase = 200000, kBackButton = 200030, kList = 200040 };

constexpr CombinationPlaces kPlaces{
    .name = {210, 160}, .text = {210, 40}, .textWidth = 400, .line = {0, -4}, .firstIcon = {40, 120}};

}  // namespace

bool LineupPanel::init(std::uint32_t unitId, std::function<void()> onBack) {
    buildScreen({.file = "knight/team/lineupdlg.xml", .tagBase = kTagBase, .menuZ = 2});
    bindButton(this, kBackButton, std::move(onBack), sound::kCancel);
    InitZhenrongDlg(unitId);
    return true;
}

void LineupPanel::InitZhenrongDlg(std::uint32_t unitId) {
    // The first icon of a row reaches beyond its left edge.
    constexpr Point kRowOrigin{10, 0};
    std::vector<Ref<Node>> rows;
    for (const LineUp* combination : combinationsOf(unitId)) {
        addCombination(*rows.emplace_back(makeRow({}, kRowOrigin)), *combination, kPlaces);
    }
    if (const UnitInfo* unit = GetUnitInfoByid(unitId)) {
        const Ref<Node>& story = rows.emplace_back(makeRow({}, kRowOrigin));
        addSprite(story, "knight/team/knight_allstory.png", corner(0, 190));
        addLabel(story, unit->description, canvasText({400, 0}), {.at = {210, 90}});
    }
    setRows(widget<TableView>(this, kList), rows);
}

}  // namespace kavo
