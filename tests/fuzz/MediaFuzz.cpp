// A picture or a sound file as an update installs it: measured by its headers, and a picture that they find small
// decoded too, which must give the size that they promised.
#include <cstdlib>

#include "audio/SoundLength.h"
#include "fuzz/FuzzInput.h"
#include "render/Image.h"

using namespace kavo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::bytesOf(data, size);
    constexpr int kSmallSide = 64;
    if (const std::optional<Size> promised = Image::probe(bytes, kSmallSide)) {
        const std::optional<Image> image = Image::decode(bytes, kSmallSide);
        if (image && Size(image->width(), image->height()) != *promised) std::abort();
    }
    if (const std::optional<double> seconds = audio::longestPlay(bytes); seconds && !(*seconds >= 0)) std::abort();
    return 0;
}
