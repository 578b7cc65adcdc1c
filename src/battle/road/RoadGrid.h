// The road as a grid of cells, the patterns of the move cards, and a walk over both. Free of the engine.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/data/tables/MapTables.h"

namespace kavo {

// Also an offset between two cells. Columns run along the road, rows across it and away from the viewer.
struct RoadCell {
    int column = 0;
    int row = 0;

    constexpr RoadCell operator+(RoadCell other) const { return {column + other.column, row + other.row}; }
    constexpr RoadCell operator-(RoadCell other) const { return {column - other.column, row - other.row}; }
    constexpr auto operator<=>(const RoadCell&) const = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

inline constexpr RoadCell kStepForward{1, 0};
inline constexpr RoadCell kStepUp{0, 1};
inline constexpr RoadCell kStepDown{0, -1};
inline constexpr std::size_t kLongestMove = 3;
inline constexpr float kStepSeconds = 0.3f;

enum class CellContent { Nothing, Enemy, Chest, Buff, TriggerTile };

// The steps of a move card, each an offset of one cell. Empty for a kind that does not exist.
std::span<const RoadCell> movePattern(int kind);

class RoadGrid {
public:
    static constexpr int kColumns = 100;
    static constexpr int kRows = 10;

    RoadGrid() = default;
    explicit RoadGrid(const CombatMap& map);

    // The map counts its columns from where the opening walks end.
    static RoadCell cellOf(const MapPlacement& placement);
    // Rows wrap around; the last column is as far as the road goes.
    static RoadCell neighbour(RoadCell cell, RoadCell step);
    // The short way round, which is from four rows down to five rows up.
    static RoadCell offset(RoadCell from, RoadCell to);
    // The cells that a move card leads through.
    static std::vector<RoadCell> route(RoadCell start, int kind);

    static bool contains(RoadCell cell);
    CellContent at(RoadCell cell) const;
    void set(RoadCell cell, CellContent content);

private:
    std::array<std::array<CellContent, kRows>, kColumns> m_MapStatus{};
};

}  // namespace kavo
