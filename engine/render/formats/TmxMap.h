// The tile sets and visible tile layers of an orthogonal TMX file.
#pragma once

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
    // Nothing, with a log line, when the map or one of its pictures is missing or corrupt.
    static std::optional<TmxMap> load(std::string_view file);

    int columns = 0;
    int rows = 0;
    Size cellSize;
    std::vector<TmxTileSet> tileSets;
    std::vector<TmxLayer> layers;
};

}  // namespace kavo
