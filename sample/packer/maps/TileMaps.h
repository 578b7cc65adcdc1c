// Tile maps, made by cutting up a painted picture.
#pragma once

namespace kavo::packer {

class Pack;

// Declares each ".tmx" of "maps/*.json" and its tile set, a ".png" of the same name.
void writeTileMaps(Pack& pack);

}  // namespace kavo::packer
