// A picture, a sound file or a tile map as an update installs it: measured by its headers, and a picture that they
// find small decoded too, which must give the size that they promised. A map is read beside the sample's, whose
// pictures it may name.
#include <cstdlib>

#include "audio/SoundLength.h"
#include "fuzz/FuzzInput.h"
#include "render/Image.h"
#include "render/formats/TmxMap.h"

using namespace kavo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::bytesOf(data, size);
    constexpr int kSmallSide = 64;
    if (const std::optional<Size> promised = Image::probe(bytes, kSmallSide)) {
        const std::optional<Image> image = Image::decode(bytes, kSmallSide);
        if (image && Size(image->width(), image->height()) != *promised) std::abort();
    }
    if (const std::optional<double> seconds = audio::longestPlay(bytes); seconds && !(*seconds >= 0)) std::abort();
    if (const std::optional<TmxMap> map = TmxMap::read(bytes, "dragon/bigmap/fuzz.tmx")) {
        const std::size_t cells = static_cast<std::size_t>(map->columns) * static_cast<std::size_t>(map->rows);
        if (map->layers.size() > TmxMap::kMaxLayers || cells * map->layers.size() > TmxMap::kMaxCells) std::abort();
        for (const TmxLayer& layer : map->layers) {
            if (layer.cells.size() != cells) std::abort();
        }
    }
    return 0;
}
