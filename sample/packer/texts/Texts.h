// The game's text table.
#pragma once

namespace kavo::packer {

class Pack;

// Merges "texts/*.json" into "string.xml".
void writeTexts(Pack& pack);

}  // namespace kavo::packer
