// A screen's layout file, built into widgets on a layer, with the sample pictures at hand.
#include "fuzz/FuzzInput.h"
#include "scene/Layer.h"
#include "ui/layout/LoadXml.h"
#include "widgets/Menu.h"

using namespace kavo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::scratchFile("layout.xml", fuzz::bytesOf(data, size));
    const Ref<Layer> layer = Layer::create();
    const Ref<Menu> menu = Menu::create();
    layer->addChild(menu);
    (void)LoadXml(path, layer.get(), menu.get(), 100);
    return 0;
}
