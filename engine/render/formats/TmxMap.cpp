/*
 * Builds a tile map from TMX text and refuses one that would cost too much to hold or draw. load
 * goes through the stored copies with readAsset, while read takes the text directly; both then use
 * parse and readMap. The limits come in order of cost: bytes and elements before the document is
 * built, layers and cells before a cell is read, overlapping tiles at the end. A refusal is thrown
 * as BadMap, which costs readAsset the current copy and gives an empty result in load and read.
 */
#include "render/formats/TmxMap.h"

#include <openssl/evp.h>
#include <tinyxml2.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "base/Log.h"
#include "files/Assets.h"
#include "files/Files.h"
#include "files/XmlSize.h"
#include "render/TextureCache.h"

namespace kavo {
namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using Cells = std::vector<std::uint32_t>;

// Caps the sizes and counts a file may name, so that products stay small: 4096 x 4096 cells in 8
// layers make 134,217,728, which fits even a 32-bit size_t.
constexpr int kLargestValue = 4096;

struct BadMap : std::runtime_error {
    using runtime_error::runtime_error;
};

std::string_view attribute(const XMLElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? value : "";
}

// IntAttribute gives 0 for an attribute that is absent or no number, so a least of 1 makes it
// required and a least of 0 makes it optional.
int boundedAttribute(const XMLElement& element, const char* name, int least = 1) {
    const int value = element.IntAttribute(name);
    if (value < least || value > kLargestValue) throw BadMap(std::string("bad ") + name);
    return value;
}

const XMLElement& child(const tinyxml2::XMLNode& parent, const char* name) {
    const XMLElement* element = parent.FirstChildElement(name);
    if (!element) throw BadMap(std::string("no ") + name);
    return *element;
}

// Within the bounds before anything is built of it.
void parse(std::string_view xml, XMLDocument& document) {
    if (xml.size() > TmxMap::kMaxBytes) throw BadMap("over " + std::to_string(TmxMap::kMaxBytes) + " bytes");
    if (!xml::hasAtMostElements(xml, TmxMap::kMaxElements)) {
        throw BadMap("more than " + std::to_string(TmxMap::kMaxElements) + " elements");
    }
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) throw BadMap("no XML");
}

// The first copy of `file` that reads and whose document `use` takes; each one refused is damaged. What `use`
// refuses is thrown as `BadMap`.
void readAsset(std::string_view file, const std::function<void(const XMLDocument&)>& use) {
    bool tried = false;
    const std::string path = assets::requireIntact(file, [&](const std::string& copy) {
        tried = true;
        try {
            const std::optional<std::string> xml = files::read(copy, TmxMap::kMaxBytes);
            if (!xml) throw BadMap("not a file of at most " + std::to_string(TmxMap::kMaxBytes) + " bytes");
            XMLDocument document;
            parse(*xml, document);
            // Inside the try, so that a copy with good XML but bad contents is refused as well and
            // the next one gets its turn.
            use(document);
            return true;
        } catch (const BadMap& error) {
            logLine("cannot load the tile map file \"", copy, "\": ", error.what());
            return false;
        }
    });
    if (path.empty()) throw BadMap(tried ? "no intact copy" : "missing");
}

// Files are named relative to the one that refers to them.
std::string besideFile(std::string_view file, std::string_view name) {
    // "maps/town.tmx" and "../tiles/grass.tsx" give "tiles/grass.tsx".
    return (std::filesystem::path(file).parent_path() / name).lexically_normal().string();
}

TmxTileSet readTiles(const XMLElement& element, std::string_view file) {
    TmxTileSet set;
    set.texture = TextureCache::instance().addImage(besideFile(file, attribute(child(element, "image"), "source")));
    if (!set.texture) throw BadMap("no picture");
    set.tileSize = {boundedAttribute(element, "tilewidth"), boundedAttribute(element, "tileheight")};
    set.margin = boundedAttribute(element, "margin", 0);
    set.spacing = boundedAttribute(element, "spacing", 0);

    // The last tile has no spacing after it, so one is added to the picture: 67 pixels with tiles
    // of 16 and a spacing of 1 give 68 / 17 = 4. A tile that fits only in part is dropped.
    const auto count = [&set](float picture, float tile) {
        return static_cast<int>((picture - set.margin + set.spacing) / (tile + set.spacing));
    };
    set.columns = count(set.texture->getContentSize().width, set.tileSize.width);
    set.rows = count(set.texture->getContentSize().height, set.tileSize.height);
    if (set.columns <= 0 || set.rows <= 0) throw BadMap("a picture smaller than its tiles");
    return set;
}

TmxTileSet readTileSet(const XMLElement& element, std::string_view file) {
    TmxTileSet set;
    if (const std::string_view source = attribute(element, "source"); source.empty()) {
        set = readTiles(element, file);
    } else {
        // The picture is named relative to the tile set's own file, so that path, not the map's,
        // goes on to readTiles.
        const std::string ownFile = besideFile(file, source);
        readAsset(ownFile, [&](const XMLDocument& document) { set = readTiles(child(document, "tileset"), ownFile); });
    }
    // Set last because readTiles' result replaces the whole set. It comes from the map's element
    // even when the set has its own file. At least 1 keeps id 0 free for empty cells.
    set.firstId = std::max(1u, element.UnsignedAttribute("firstgid"));
    return set;
}

Cells readTileElements(const XMLElement& data) {
    Cells cells;
    for (const XMLElement* tile = data.FirstChildElement("tile"); tile; tile = tile->NextSiblingElement("tile")) {
        cells.push_back(tile->UnsignedAttribute("gid"));
    }
    return cells;
}

Cells readCsv(std::string_view text) {
    Cells cells;
    while (!text.empty()) {
        // A number too large for 32 bits or an empty place, as in "1,,2", is an error; a comma at
        // the very end is accepted. Blanks must be gone already, which readCells sees to.
        const auto [end, error] = std::from_chars(text.begin(), text.end(), cells.emplace_back());
        if (error != std::errc()) throw BadMap("bad tile number");
        text = {end, text.end()};
        if (text.starts_with(',')) text.remove_prefix(1);
    }
    return cells;
}

// The result may end in up to two bytes of padding.
std::vector<std::uint8_t> decodeBase64(std::string_view text) {
    // Decoding gives three bytes for four characters, so the text's length is ample; the extra
    // byte keeps the buffer from being empty.
    std::vector<std::uint8_t> bytes(text.size() + 1);
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const std::uint8_t*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0) throw BadMap("bad base64");
    bytes.resize(length);
    return bytes;
}

// `size` is what the cells should take, and inflate gets no more room: a stream that unpacks to
// more does not reach Z_STREAM_END and is refused. One that unpacks to less is refused by
// readLayer.
std::vector<std::uint8_t> decompress(const std::vector<std::uint8_t>& packed, std::size_t size) {
    constexpr int kZlibOrGzip = MAX_WBITS + 32;
    std::vector<std::uint8_t> bytes(size);
    z_stream stream{.next_in = packed.data(), .avail_in = static_cast<uInt>(packed.size())};
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(size);
    const bool whole = inflateInit2(&stream, kZlibOrGzip) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
    inflateEnd(&stream);
    if (!whole) throw BadMap("bad compressed data");
    bytes.resize(stream.total_out);
    return bytes;
}

Cells readCells(const XMLElement& data, std::size_t count) {
    const std::string_view encoding = attribute(data, "encoding");
    if (encoding.empty()) return readTileElements(data);

    std::string text = data.GetText() ? data.GetText() : "";
    // Files break and indent this text, and neither decoder accepts blanks between characters.
    std::erase_if(text, [](unsigned char c) { return c <= ' '; });
    if (encoding == "csv") return readCsv(text);

    std::vector<std::uint8_t> bytes = decodeBase64(text);
    if (!attribute(data, "compression").empty()) bytes = decompress(bytes, count * sizeof(std::uint32_t));
    // The division drops the padding: one cell is 4 bytes in 8 characters, which decode to 6
    // bytes, and 6 / 4 is 1.
    Cells cells(bytes.size() / sizeof(std::uint32_t));
    // The bytes are copied as they lie, lowest first as TMX stores them, so the device must be
    // little-endian.
    if (!cells.empty()) std::memcpy(cells.data(), bytes.data(), cells.size() * sizeof(std::uint32_t));
    return cells;
}

TmxLayer readLayer(const XMLElement& element, std::size_t cellCount) {
    // fmax returns the other operand for a NaN, so even that becomes 0 and the cast stays within
    // range; 0.5 gives 127.
    const float opacity = std::fmin(std::fmax(element.FloatAttribute("opacity", 1), 0.f), 1.f);
    TmxLayer layer{readCells(child(element, "data"), cellCount), static_cast<std::uint8_t>(255 * opacity)};
    // deepestCover indexes the cells by row and column without a check and relies on this.
    if (layer.cells.size() != cellCount) throw BadMap("a layer of the wrong size");
    return layer;
}

int countChildren(const XMLElement& parent, const char* name) {
    int count = 0;
    for (const XMLElement* element = parent.FirstChildElement(name); element;
         element = element->NextSiblingElement(name)) {
        ++count;
    }
    return count;
}

// From the counts of the map's own attributes and children, before a cell is read.
void checkBudget(const XMLElement& root, const TmxMap& map) {
    // Hidden layers count as well, though readMap skips them.
    const int layers = countChildren(root, "layer");
    if (layers > TmxMap::kMaxLayers) throw BadMap(std::to_string(layers) + " layers");
    if (const int sets = countChildren(root, "tileset"); sets > TmxMap::kMaxTileSets) {
        throw BadMap(std::to_string(sets) + " tile sets");
    }
    const std::size_t cells =
        static_cast<std::size_t>(map.columns) * static_cast<std::size_t>(map.rows) * static_cast<std::size_t>(layers);
    if (cells > TmxMap::kMaxCells) throw BadMap(std::to_string(cells) + " cells");
}

// How many of a layer's tiles of one set lie over one point at most. A tile lies on its cell's bottom-left corner, so
// the tiles over a point are those of the cells in a window as many cells across and down as the set's tile covers.
// A view draws each set over the layer in turn, so a cell that two sets both claim is drawn, and counted, by each.
std::size_t deepestCover(const TmxMap& map, const TmxLayer& layer, const TmxTileSet& set) {
    // A tile 40 wide over cells 16 wide reaches across 3 of them, as 2.5 is rounded up; a map of 2
    // columns caps it at 2.
    const auto cellsOver = [](float tile, float cell, int count) {
        return std::min(count, static_cast<int>(std::ceil(tile / cell)));
    };
    const int across = cellsOver(set.tileSize.width, map.cellSize.width, map.columns);
    const int down = cellsOver(set.tileSize.height, map.cellSize.height, map.rows);
    if (across <= 0 || down <= 0) return 0;

    // The set's tiles in the cells above and left of each corner, then the most in any window.
    const std::size_t stride = static_cast<std::size_t>(map.columns) + 1;
    std::vector<std::uint32_t> sums(stride * (static_cast<std::size_t>(map.rows) + 1));
    for (int row = 0; row < map.rows; ++row) {
        for (int column = 0; column < map.columns; ++column) {
            const std::size_t corner = (row + 1) * stride + column + 1;
            const std::uint32_t cell = layer.cells[static_cast<std::size_t>(row) * map.columns + column];
            // The area above and to the left is in both neighbours' sums, so it is taken off once.
            // The flags are masked away first, as a flipped tile's id would otherwise fall outside
            // its set.
            sums[corner] = sums[corner - 1] + sums[corner - stride] - sums[corner - stride - 1] +
                           (set.tileRect(cell & TmxLayer::kIdMask) ? 1 : 0);
        }
    }
    std::size_t deepest = 0;
    // Each step takes the window that ends at this corner. In a full map of 3 x 3 cells with tiles
    // covering 2 x 2, the last is 9 - 3 - 3 + 1 = 4. Windows over the map's edge are left out, as
    // they hold no more than one inside.
    for (int row = down; row <= map.rows; ++row) {
        for (int column = across; column <= map.columns; ++column) {
            const std::size_t corner = row * stride + column;
            deepest =
                std::max<std::size_t>(deepest, sums[corner] - sums[corner - across] - sums[corner - down * stride] +
                                                   sums[corner - down * stride - across]);
        }
    }
    return deepest;
}

// What a view draws, from the tiles that lie over one point in all layers: so a frame fills the screen that many
// times at most, wherever it looks and however far the map is scaled.
void checkCover(const TmxMap& map) {
    // The deepest points of different layers and sets may lie apart, so the sum is an upper bound,
    // not the exact depth.
    std::size_t cover = 0;
    for (const TmxLayer& layer : map.layers) {
        for (const TmxTileSet& set : map.tileSets) cover += deepestCover(map, layer, set);
    }
    if (cover > TmxMap::kMaxCover) throw BadMap(std::to_string(cover) + " tiles over one point");
}

TmxMap readMap(const XMLDocument& document, std::string_view file) {
    const XMLElement& root = child(document, "map");
    if (attribute(root, "orientation") != "orthogonal") throw BadMap("not orthogonal");

    TmxMap map;
    map.columns = boundedAttribute(root, "width");
    map.rows = boundedAttribute(root, "height");
    map.cellSize = {boundedAttribute(root, "tilewidth"), boundedAttribute(root, "tileheight")};
    checkBudget(root, map);
    for (const XMLElement* element = root.FirstChildElement(); element; element = element->NextSiblingElement()) {
        const std::string_view kind = element->Name();
        if (kind == "tileset") {
            map.tileSets.push_back(readTileSet(*element, file));
        } else if (kind == "layer" && element->BoolAttribute("visible", true)) {
            map.layers.push_back(readLayer(*element, static_cast<std::size_t>(map.columns) * map.rows));
        }
    }
    // After the loop, since a tile set may follow a layer in the file and every pair has to be
    // counted.
    checkCover(map);
    return map;
}

}  // namespace

std::optional<Rect> TmxTileSet::tileRect(std::uint32_t id) const {
    // The first test also keeps the subtraction from wrapping. With firstId 1, 4 columns, tiles of
    // 16, a spacing of 1 and no margin, id 6 has index 5, so column 1 and row 1, at (17, 17). The
    // caller masks the flags off beforehand.
    if (id < firstId || id - firstId >= static_cast<std::uint32_t>(columns * rows)) return std::nullopt;
    const auto index = static_cast<int>(id - firstId);
    const int column = index % columns;
    const int row = index / columns;
    return Rect(Point(margin + column * (tileSize.width + spacing), margin + row * (tileSize.height + spacing)),
                tileSize);
}

std::optional<TmxMap> TmxMap::load(std::string_view file) {
    std::optional<TmxMap> map;
    try {
        readAsset(file, [&](const XMLDocument& document) { map = readMap(document, file); });
    } catch (const BadMap& error) {
        logLine("cannot load the tile map \"", file, "\": ", error.what());
    }
    return map;
}

std::optional<TmxMap> TmxMap::read(std::string_view xml, std::string_view file) {
    try {
        XMLDocument document;
        parse(xml, document);
        return readMap(document, file);
    } catch (const BadMap& error) {
        logLine("cannot read the tile map \"", file, "\": ", error.what());
        return std::nullopt;
    }
}

}  // namespace kavo
