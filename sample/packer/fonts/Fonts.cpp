#include "packer/fonts/Fonts.h"

#include "packer/Disk.h"
#include "packer/Pack.h"
#include "packer/source/Value.h"

namespace kavo::packer {

void writeFonts(Pack& pack) {
    struct Face {
        const char* name;
        const char* file;
    };
    const Face faces[] = {
        // Every label's, the same as the engine's default font, so that the sample pack looks as it always did.
        {"FZHTJW.TTF", KAVO_GAME_FONT},
        // A book face that sets the guide's and the story's words apart from the screens' sans.
        {"FZCQJT.ttf", KAVO_STORY_FONT},
    };
    for (const Face& face : faces) {
        const std::string bytes = disk::read(face.file);
        if (bytes.empty()) throw SourceError(face.file, "cannot read the font");
        pack.addBytes(std::string("assets/") + face.name, face.file, bytes);
    }
}

}  // namespace kavo::packer
