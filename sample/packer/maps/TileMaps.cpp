/*
 * Each "maps" entry becomes two outputs: a painted picture, and a TMX document that cuts this
 * picture into tiles and lays them back in the same order. The grid is checked first, so an entry
 * whose tiles do not fit declares neither output.
 */
#include "packer/maps/TileMaps.h"

#include <fmt/format.h>

#include "packer/Pack.h"
#include "packer/pictures/Box.h"
#include "packer/pictures/Pictures.h"
#include "packer/pictures/Recipe.h"

namespace kavo::packer {
namespace {

constexpr std::string_view kSuffix = ".tmx";
constexpr const char* kDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" orientation="orthogonal" width="{0}" height="{1}" tilewidth="{2}" tileheight="{3}">
 <tileset firstgid="1" name="tiles" tilewidth="{2}" tileheight="{3}">
  <image source="{4}" width="{5}" height="{6}"/>
 </tileset>
 <layer name="ground" width="{0}" height="{1}">
  <data encoding="csv">{7}</data>
 </layer>
</map>
)";

// The picture is its own tile set: every tile is used once, in its place.
void addTileMap(Pack& pack, const std::string& name, const Value& source) {
    source.allowOnly({"tile", "picture"});
    if (!name.ends_with(kSuffix)) source.fail("the name of a tile map ends in .tmx");
    const Box whole = readSize(readRecipe(source.at("picture")).at("size")), tile = readSize(source.at("tile"));
    const auto columns = static_cast<int>(whole.w / tile.w), rows = static_cast<int>(whole.h / tile.h);
    // The casts above round down, so multiplying back finds a remainder: a width of 100 with tiles
    // of 32 gives 3 columns, and 3 * 32 is 96.
    if (columns * tile.w != whole.w || rows * tile.h != whole.h) source.fail("the tiles do not divide the picture");

    // Numbers start at the tile set's firstgid, because 0 is an empty cell in TMX.
    std::string numbers = "1";
    for (int number = 2; number <= columns * rows; ++number) numbers += ',' + std::to_string(number);

    const std::string tileSet = name.substr(0, name.size() - kSuffix.size()) + ".png";
    addPicture(pack, tileSet, source.at("picture"));
    // TMX resolves the image from the map's own folder, so "a/b.tmx" names just "b.png". Without a
    // slash, npos + 1 is 0 and the whole name stays.
    pack.addBytes("assets/" + name, source.where(),
                  fmt::format(kDocument, columns, rows, tile.w, tile.h, tileSet.substr(tileSet.rfind('/') + 1), whole.w,
                              whole.h, numbers));
}

}  // namespace

void writeTileMaps(Pack& pack) {
    pack.forEachEntry("maps", [&](const std::string& name, const Value& source) { addTileMap(pack, name, source); });
}

}  // namespace kavo::packer
