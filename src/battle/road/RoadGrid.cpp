/*
 * Holds the arithmetic of the road: a card's steps, the wrapping of rows, and what lies on a cell.
 * Columns end while rows form a ring, so steps and distances go through neighbour and offset
 * rather than plain addition. Cells off the grid read as Nothing and writes to them are dropped.
 */
#include "battle/road/RoadGrid.h"

#include <algorithm>

#include "battle/BattleState.h"

namespace kavo {
namespace {

constexpr int kOpeningColumns = 6;

struct Pattern {
    std::size_t count;
    std::array<RoadCell, kLongestMove> steps;
};

constexpr std::array<Pattern, kMoveCardKinds> g_MoveCardStep{{
    {1, {kStepForward}},
    {2, {kStepForward, kStepForward}},
    {3, {kStepForward, kStepForward, kStepForward}},
    {2, {kStepDown, kStepForward}},
    {3, {kStepDown, kStepDown, kStepForward}},
    {3, {kStepDown, kStepForward, kStepForward}},
    {3, {kStepForward, kStepDown, kStepForward}},
    {2, {kStepUp, kStepForward}},
    {3, {kStepUp, kStepUp, kStepForward}},
    {3, {kStepUp, kStepForward, kStepForward}},
    {3, {kStepForward, kStepUp, kStepForward}},
}};

// The remainder of a negative number is negative in C++, hence the second round: -1 gives -1, then
// 9. Row 10 gives 0.
int wrapRow(int row) {
    return (row % RoadGrid::kRows + RoadGrid::kRows) % RoadGrid::kRows;
}

}  // namespace

std::span<const RoadCell> movePattern(int kind) {
    if (kind < 0 || kind >= kMoveCardKinds) return {};
    const Pattern& pattern = g_MoveCardStep[kind];
    // Shorter patterns are filled up with zero steps, which the count cuts off.
    return std::span(pattern.steps).first(pattern.count);
}

RoadGrid::RoadGrid(const CombatMap& map) {
    const auto mark = [this](const std::vector<MapPlacement>& placements, CellContent content) {
        for (const MapPlacement& placement : placements) set(cellOf(placement), content);
    };
    // On a shared cell the later list wins.
    mark(map.enemies, CellContent::Enemy);
    mark(map.treasures, CellContent::Chest);
    mark(map.buffs, CellContent::Buff);
    mark(map.actions, CellContent::TriggerTile);
}

// Map column 0 becomes grid column 6. Column 150 is clamped to 100 and becomes 106, and row 12
// becomes 10; contains rejects both.
RoadCell RoadGrid::cellOf(const MapPlacement& placement) {
    // Whatever lies off the grid stays off it, but within reach of the arithmetic.
    return {std::clamp(placement.column, -kColumns, kColumns) + kOpeningColumns, std::clamp(placement.row, -1, kRows)};
}

RoadCell RoadGrid::neighbour(RoadCell cell, RoadCell step) {
    return {std::min(cell.column + step.column, kColumns - 1), wrapRow(cell.row + step.row)};
}

// Shifting by four before the wrap puts the result between -4 and 5. From row 9 to row 1 the
// difference -8 becomes -4, wraps to 6 and gives 2 rows up.
RoadCell RoadGrid::offset(RoadCell from, RoadCell to) {
    constexpr int kRowsBelow = 4;
    return {to.column - from.column, wrapRow(to.row - from.row + kRowsBelow) - kRowsBelow};
}

std::vector<RoadCell> RoadGrid::route(RoadCell start, int kind) {
    std::vector<RoadCell> cells;
    // Each step starts from the cell before it. At the road's end cells repeat: three steps
    // forward from column 98 give 99 three times.
    for (const RoadCell step : movePattern(kind)) cells.push_back(start = neighbour(start, step));
    return cells;
}

bool RoadGrid::contains(RoadCell cell) {
    return cell.column >= 0 && cell.column < kColumns && cell.row >= 0 && cell.row < kRows;
}

CellContent RoadGrid::at(RoadCell cell) const {
    return contains(cell) ? m_MapStatus[cell.column][cell.row] : CellContent::Nothing;
}

void RoadGrid::set(RoadCell cell, CellContent content) {
    if (contains(cell)) m_MapStatus[cell.column][cell.row] = content;
}

}  // namespace kavo
