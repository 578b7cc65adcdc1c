// The game's fonts, which a publisher's pack brings; the sample pack borrows free faces under their names.
#pragma once

namespace kavo::packer {

class Pack;

// Copies the faces that the build found into the assets.
void writeFonts(Pack& pack);

}  // namespace kavo::packer
