// A screen's layout file, built into widgets on a layer, with the sample pictures at hand.
#include <cstdlib>

#include "files/Assets.h"
#include "fuzz/FuzzInput.h"
#include "scene/Layer.h"
#include "ui/layout/LoadXml.h"
#include "widgets/Menu.h"

using namespace kavo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        const char* folder = std::getenv("KAVO_FUZZ_ASSETS");
        if (folder && *folder) assets::setPackagedFolder(std::string(folder) + "/");
        return true;
    }();
    (void)ready;
    const std::string path = fuzz::scratchFile("layout.xml", fuzz::bytesOf(data, size));
    const Ref<Layer> layer = Layer::create();
    const Ref<Menu> menu = Menu::create();
    layer->addChild(menu);
    (void)LoadXml(path, layer.get(), menu.get(), 100);
    return 0;
}
