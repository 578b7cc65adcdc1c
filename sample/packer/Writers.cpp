/*
 * Runs the writers one after another on the same pack, setting the code fingerprint for each just
 * before it declares its files, so that a change in a code folder reaches the writers that list
 * it.
 */
#include "packer/Writers.h"

#include "packer/Pack.h"
#include "packer/fonts/Fonts.h"
#include "packer/layouts/Layouts.h"
#include "packer/maps/TileMaps.h"
#include "packer/pictures/Pictures.h"
#include "packer/quests/Quests.h"
#include "packer/rigs/Animations.h"
#include "packer/sounds/Sounds.h"
#include "packer/tables/Tables.h"
#include "packer/texts/Texts.h"

namespace kavo::packer {

void runWriters(Pack& pack) {
    struct Writer {
        void (*declareFiles)(Pack&);
        // The folders of the packer whose code shapes the writer's files.
        std::vector<std::string> code;
    };
    // The order matters to the layouts: they look for their pictures among the files declared so
    // far.
    const Writer writers[] = {
        {writePictures, {"pictures"}},
        {writeAnimations, {"pictures", "rigs"}},
        {writeTables, {"tables", "pictures", "rigs"}},
        {writeLayouts, {"pictures"}},
        {writeTileMaps, {"pictures", "maps"}},
        {writeTexts, {}},
        {writeQuests, {}},
        {writeSounds, {"sounds"}},
        {writeFonts, {}},
    };
    for (const Writer& writer : writers) {
        pack.dependOnCode(writer.code);
        pack.attempt([&] { writer.declareFiles(pack); });
    }
}

}  // namespace kavo::packer
