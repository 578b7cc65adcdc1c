/*
 * Checks RoadGrid by itself, with no scene: the cells that a move passes, and what a map's
 * placements leave on a cell. Rows wrap between 9 and 0, columns stop at 99.
 */
#include "battle/road/RoadGrid.h"

#include <gtest/gtest.h>

#include <climits>

namespace kavo::test {
namespace {

TEST(RoadGridTest, RoutesWrapAcrossTheRoadAndStopAtItsLastColumn) {
    const struct {
        RoadCell start;
        int kind;
        std::vector<RoadCell> cells;
    } cases[] = {
        {{6, 5}, 6, {{7, 5}, {7, 4}, {8, 4}}},
        {{6, 9}, 7, {{6, 0}, {7, 0}}},
        {{6, 0}, 3, {{6, 9}, {7, 9}}},
        {{98, 5}, 2, {{99, 5}, {99, 5}, {99, 5}}},
        {{6, 5}, 11, {}},
    };
    for (const auto& [start, kind, cells] : cases) EXPECT_EQ(RoadGrid::route(start, kind), cells) << kind;
}

TEST(RoadGridTest, ALaterListTakesASharedCellAndPlacementsOffTheGridAreLeftOut) {
    // Columns count from 6. The enemy and the buff share cell 7, INT_MAX would overflow in that
    // sum, and -7 falls on column -1.
    const RoadGrid grid(
        {.enemies = {{1, 0, 5}, {1, 1, 5}, {1, INT_MAX, 5}, {1, 2, 10}, {1, -7, 0}}, .buffs = {{1, 1, 5}}});
    EXPECT_EQ(grid.at({6, 5}), CellContent::Enemy);
    EXPECT_EQ(grid.at({7, 5}), CellContent::Buff);
    for (const RoadCell cell : {RoadCell{99, 5}, {8, 9}, {9, 0}, {0, 0}})
        EXPECT_EQ(grid.at(cell), CellContent::Nothing);
}

}  // namespace
}  // namespace kavo::test
