#include "packer/Writers.h"

#include "packer/Pack.h"
#include "packer/pictures/Pictures.h"

namespace kavo::packer {

void runWriters(Pack& pack) {
    struct Writer {
        void (*declareFiles)(Pack&);
        // The folders of the packer whose code shapes the writer's files.
        std::vector<std::string> code;
    };
    const Writer writers[] = {
        {writePictures, {"pictures"}},
    };
    for (const Writer& writer : writers) {
        pack.dependOnCode(writer.code);
        pack.attempt([&] { writer.declareFiles(pack); });
    }
}

}  // namespace kavo::packer
