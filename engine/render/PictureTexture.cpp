#include "render/PictureTexture.h"

#include "base/Log.h"
#include "files/Assets.h"
#include "files/Files.h"
#include "render/Image.h"

namespace kavo {
namespace {

void logCorrupt(std::string_view file) {
    logLine("corrupt picture \"", file, "\"");
}

}  // namespace

PictureTexture::PictureTexture(std::string name, std::string path, Size size)
    : Texture(std::move(name), size, Resolution::Fixed), m_path(std::move(path)) {}

Ref<PictureTexture> PictureTexture::create(std::string_view file) {
    std::string path = assets::require(file);
    if (path.empty()) return nullptr;

    const std::optional<Size> size = Image::probe(files::read(path).value_or(""));
    if (!size) {
        logCorrupt(file);
        return nullptr;
    }
    return makeRef<PictureTexture>(std::string(file), std::move(path), *size);
}

void PictureTexture::setSuspended(bool suspended) {
    m_suspended = suspended;
    invalidate();
}

void PictureTexture::load(GlDevice& device, float) {
    if (m_suspended) return;
    std::optional<Image> image = Image::decode(files::read(m_path).value_or(""));
    if (!image) {
        logCorrupt(getName());
        return;
    }
    image->premultiplyAlpha();
    store(device, *image);
}

}  // namespace kavo
