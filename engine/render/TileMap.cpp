#include "render/TileMap.h"

#include <algorithm>
#include <cmath>

#include "render/Renderer.h"
#include "render/formats/TmxMap.h"

namespace kavo {
namespace {

// From the cell's box to the texture, by way of a unit square (y upwards) in which the flags act.
Affine tileMapping(const Rect& box, const Rect& source, std::uint32_t flags) {
    Affine toUnit{1 / box.width, 0, 0, 1 / box.height, -box.x / box.width, -box.y / box.height};
    if (flags & TmxLayer::kFlippedX) toUnit = toUnit.then({-1, 0, 0, 1, 1, 0});
    if (flags & TmxLayer::kFlippedY) toUnit = toUnit.then({1, 0, 0, -1, 0, 1});
    if (flags & TmxLayer::kTransposed) toUnit = toUnit.then({0, -1, -1, 0, 1, 1});

    // Half a pixel less on every side, or the neighbours in the picture would show as seams.
    const Rect inner(source.x + 0.5f, source.y + 0.5f, source.width - 1, source.height - 1);
    return toUnit.then(textureMapping({0, 0, 1, 1}, inner));
}

// The cells from `first` to before `last`, on each axis.
struct CellRange {
    int firstColumn = 0, lastColumn = 0;
    int firstRow = 0, lastRow = 0;
};

// A cell's tile lies on its bottom-left corner and may be larger than the cell. All cells without a view.
CellRange cellsInView(const TmxMap& map, Size tileSize, const std::optional<Rect>& view) {
    if (!view) return {0, map.columns, 0, map.rows};
    const auto bound = [](float cell, int count) {
        // A rectangle far away, or not a number at all, gives no cell.
        return static_cast<int>(std::clamp(std::floor(std::isnan(cell) ? 0.f : cell), 0.f, static_cast<float>(count)));
    };
    const Size cell = map.cellSize;
    return {
        bound((view->x - tileSize.width) / cell.width, map.columns), bound(view->maxX() / cell.width + 1, map.columns),
        bound((view->y - tileSize.height) / cell.height, map.rows), bound(view->maxY() / cell.height + 1, map.rows)};
}

// A tile set at a time, so that each costs one draw call; rows count upwards here, from the bottom.
void drawTiles(Renderer& renderer, const TmxMap& map, const TmxLayer& layer, const TmxTileSet& set,
               const std::optional<Rect>& view) {
    Paint paint{.texture = set.texture.get(), .color = withAlpha(kWhite, layer.opacity)};
    const CellRange cells = cellsInView(map, set.tileSize, view);
    for (int row = cells.firstRow; row < cells.lastRow; ++row) {
        const std::size_t rowStart = static_cast<std::size_t>(map.rows - 1 - row) * map.columns;
        for (int column = cells.firstColumn; column < cells.lastColumn; ++column) {
            const std::uint32_t cell = layer.cells[rowStart + column];
            const std::optional<Rect> source = set.tileRect(cell & TmxLayer::kIdMask);
            if (!source) continue;

            const Rect box(Point(column * map.cellSize.width, row * map.cellSize.height), set.tileSize);
            paint.toTexture = tileMapping(box, *source, cell);
            renderer.drawRect(box, paint);
        }
    }
}

}  // namespace

TileMap::TileMap(std::string file, TmxMap map)
    : m_file(std::move(file)), m_map(std::make_unique<TmxMap>(std::move(map))) {
    setContentSize({m_map->columns * m_map->cellSize.width, m_map->rows * m_map->cellSize.height});
}

TileMap::~TileMap() = default;

Ref<TileMap> TileMap::create(std::string_view file) {
    std::optional<TmxMap> map = TmxMap::load(file);
    return map ? makeRef<TileMap>(std::string(file), std::move(*map)) : nullptr;
}

void TileMap::draw(Renderer& renderer) {
    const std::optional<Rect> view = renderer.visibleArea();
    for (const TmxLayer& layer : m_map->layers) {
        for (const TmxTileSet& set : m_map->tileSets) drawTiles(renderer, *m_map, layer, set, view);
    }
}

}  // namespace kavo
