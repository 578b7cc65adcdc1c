// The tile sets and visible tile layers of an orthogonal TMX file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "render/Texture.h"

namespace kavo {

struct TmxTileSet {
    std::uint32_t firstId = 1;
    Ref<Texture> texture;
    Size tileSize;
    int margin = 0;
    int spacing = 0;
    int columns = 0;
    int rows = 0;

    // Where the tile lies in the texture; nothing when it is not one of this set.
    std::optional<Rect> tileRect(std::uint32_t id) const;
};

struct TmxLayer {
    static constexpr std::uint32_t kFlippedX = 0x80000000;
    static constexpr std::uint32_t kFlippedY = 0x40000000;
    static constexpr std::uint32_t kTransposed = 0x20000000;
    static constexpr std::uint32_t kIdMask = 0x0FFFFFFF;

    // A tile id (0 for none) and its flags for every cell, row by row from the top.
    std::vector<std::uint32_t> cells;
    std::uint8_t opacity = 255;
};

struct TmxMap {
    // What a map or a tile set file may hold, counted before its cells are read, so that a map of millions of cells
    // is refused before it takes gigabytes; the city's map of 10 x 10 tiles in one layer fits many times over.
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;
    static constexpr int kMaxLayers = 8;
    static constexpr int kMaxTileSets = 8;
    // In all layers together: a layer of 128 x 128 cells, or a 1,400 x 1,580 picture in two layers of 16-point
    // tiles.
    static constexpr std::size_t kMaxCells = 16'384;
    // The tiles that may lie over one point, in all layers together, so that a frame fills the screen that many times
    // over at most: tiles of their cells' size in each of the eight layers, or in one layer tiles twice as wide and
    // four times as high as their cells.
    static constexpr std::size_t kMaxCover = 8;
    // The cells, each as an element of its own, and room for the rest.
    static constexpr std::size_t kMaxElements = kMaxCells + 1'024;

    // Nothing, with a log line, when the map or one of its pictures is missing or corrupt. A copy of the map or of
    // its tile sets beyond the bounds above, or corrupt, is damaged, and the next copy found serves in its place.
    static std::optional<TmxMap> load(std::string_view file);
    // The map that `xml` holds, its tile sets named relative to `file`; nothing, with a log line, as above.
    static std::optional<TmxMap> read(std::string_view xml, std::string_view file);

    int columns = 0;
    int rows = 0;
    Size cellSize;
    std::vector<TmxTileSet> tileSets;
    std::vector<TmxLayer> layers;
};

}  // namespace kavo
