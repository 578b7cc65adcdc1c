/*
 * Makes pixels on demand and remembers for which device and at which scale. `prepare` runs `load`
 * when either has changed, and `load` comes back through `store` or `reserve` to `fill`, which
 * creates the GL name when there is none.
 */
#include "render/Texture.h"

#include "render/gl/GlDevice.h"

namespace kavo {

namespace {
std::size_t g_liveTextures = 0;
}

std::size_t Texture::liveCount() {
    return g_liveTextures;
}

Texture::Texture(std::string name, Size size, Resolution resolution)
    : m_name(std::move(name)), m_size(size), m_followsDisplay(resolution == Resolution::Display) {
    ++g_liveTextures;
}

Texture::~Texture() {
    --g_liveTextures;
    // A name from a lost context is left alone, as the number may belong to another texture by
    // now.
    if (isResident()) GlDevice::deleteTexture(m_handle);
}

bool Texture::isResident() const {
    return m_handle != 0 && m_deviceId == GlDevice::currentId();
}

void Texture::prepare(GlDevice& device) {
    if (m_deviceId != GlDevice::currentId()) {
        m_deviceId = GlDevice::currentId();
        // Forgotten without being deleted, since it went with its context.
        m_handle = 0;
        invalidate();
    }
    const float scale = m_followsDisplay ? device.pixelsPerPoint() : 1;
    if (scale == m_loadedScale) return;
    // Set before loading, so that an `invalidate` made during `load` still counts.
    m_loadedScale = scale;
    load(device, scale);
}

void Texture::store(GlDevice& device, const Image& image) {
    fill(device, {image.width(), image.height()}, image.pixels());
}

void Texture::reserve(GlDevice& device, Size pixels) {
    if (m_handle == 0 || pixels != m_pixelSize) fill(device, pixels, nullptr);
}

void Texture::fill(GlDevice& device, Size size, const void* pixels) {
    if (m_handle == 0) m_handle = device.createTexture();
    device.fillTexture(m_handle, static_cast<int>(size.width), static_cast<int>(size.height), pixels);
    m_pixelSize = size;
}

}  // namespace kavo
