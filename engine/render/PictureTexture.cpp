/*
 * Checks a picture's header when the texture is created and decodes its pixels only on load,
 * giving way to another copy of the file if one proves damaged. The size found at creation is
 * fixed for the texture's lifetime, and every later copy has to match it.
 */
#include "render/PictureTexture.h"

#include <algorithm>

#include "base/Log.h"
#include "files/Assets.h"
#include "files/Files.h"
#include "render/Image.h"
#include "render/TextureCache.h"
#include "render/gl/GlDevice.h"

namespace kavo {
namespace {

void logCorrupt(std::string_view file) {
    logLine("corrupt picture \"", file, "\"");
}

std::size_t bytesOf(Size size) {
    constexpr std::size_t kBytesPerPixel = 4;
    return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * kBytesPerPixel;
}

}  // namespace

PictureTexture::PictureTexture(std::string name, std::string path, Size size)
    : Texture(std::move(name), size, Resolution::Fixed), m_path(std::move(path)) {}

Ref<PictureTexture> PictureTexture::create(std::string_view file) {
    std::optional<Size> size;
    bool tried = false;
    // `tried` records that at least one copy was found and checked, so the corrupt line is not
    // logged for a picture that has none. `size` holds the result of the latest probe, which must
    // be that of the accepted copy when it is read below.
    std::string path = assets::requireIntact(file, [&](const std::string& copy) {
        tried = true;
        size = Image::probe(files::read(copy).value_or(""), maxSide());
        return size.has_value();
    });
    if (path.empty()) {
        if (tried) logCorrupt(file);
        return nullptr;
    }
    return makeRef<PictureTexture>(std::string(file), std::move(path), *size);
}

int PictureTexture::maxSide() {
    const int drawable = GlDevice::maxTextureSide();
    // Without a known device limit, reported as 0 or less, the constant alone applies.
    return drawable > 0 ? std::min(kMaxSide, drawable) : kMaxSide;
}

void PictureTexture::setSuspended(bool suspended) {
    m_suspended = suspended;
    // Needed in both directions: the next load either stores the pixels again or, while suspended,
    // returns at once.
    invalidate();
}

void PictureTexture::load(GlDevice& device, float) {
    if (m_suspended) return;
    // Room is made before decoding, so a picture that does not fit costs no decoding work.
    if (!TextureCache::instance().makeRoom(bytesOf(getContentSize()))) {
        if (!std::exchange(m_waitedForRoom, true)) logLine("no room to draw picture \"", getName(), "\" yet");
        // Tried again at the next draw, when other pictures may have gone.
        invalidate();
        return;
    }
    // A copy that proves damaged only now gives way to the next one, if that is of the same size.
    for (;;) {
        std::optional<Image> image = Image::decode(files::read(m_path).value_or(""), maxSide());
        if (image && Size(image->width(), image->height()) == getContentSize()) {
            image->premultiplyAlpha();
            store(device, *image);
            return;
        }
        // Has to precede the search, which is counted on not to offer a reported copy again;
        // otherwise the loop could keep getting the same path.
        assets::reportDamaged(m_path);
        std::string next = assets::find(getName());
        // A failed probe has no value and so differs from any size, which ends the search as well.
        if (next.empty() || Image::probe(files::read(next).value_or(""), maxSide()) != getContentSize()) break;
        m_path = std::move(next);
    }
    // Nothing is invalidated here, so unlike a lack of room, damage does not ask for another
    // attempt.
    logCorrupt(getName());
}

}  // namespace kavo
