/*
 * Maps names to shared pictures and uses a running count of requests as its clock for age. Whether
 * a picture is unused is found out by dropping the cache's own reference and seeing if the picture
 * survives. Around a change of context, resident pictures can be suspended and queued, to be
 * brought back one at a time.
 */
#include "render/TextureCache.h"

#include <algorithm>

#include "render/PictureTexture.h"
#include "render/Renderer.h"

namespace kavo {
namespace {

constexpr std::size_t kBytesPerPixel = 4;

// A picture's texture is made at the size of the picture.
std::size_t bytesOf(const PictureTexture& texture) {
    // Only pixels in the device count; a resident picture of 512 by 256 takes 524,288 bytes.
    if (!texture.isResident()) return 0;
    const Size size = texture.getContentSize();
    return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * kBytesPerPixel;
}

// True, with `texture` null, when nothing else held it, so that it is gone.
bool letGoUnlessUsed(Ref<PictureTexture>& texture) {
    // The weak reference gives the picture back if someone else still holds it; otherwise the
    // reset has destroyed it and the caller must erase the entry.
    const WeakRef<PictureTexture> survivor = texture;
    texture.reset();
    texture = survivor.lock();
    return !texture;
}

}  // namespace

TextureCache::TextureCache() = default;

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Ref<Texture> TextureCache::addImage(std::string_view file) {
    ++m_asks;
    if (const auto found = m_textures.find(file); found != m_textures.end()) {
        found->second.asked = m_asks;
        return found->second.texture;
    }
    Ref<PictureTexture> texture = PictureTexture::create(file);
    if (!texture) return nullptr;
    m_textures.emplace(file, Entry{texture, m_asks});
    // The local reference keeps the new picture from being trimmed here.
    trimUnused(m_budget);
    return texture;
}

void TextureCache::removeUnusedTextures() {
    for (auto place = m_textures.begin(); place != m_textures.end();) {
        place = letGoUnlessUsed(place->second.texture) ? m_textures.erase(place) : std::next(place);
    }
}

std::size_t TextureCache::residentBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, entry] : m_textures) bytes += bytesOf(*entry.texture);
    return bytes;
}

bool TextureCache::makeRoom(std::size_t bytes) {
    // Also keeps the unsigned subtraction below from wrapping round. With a limit of 128 MiB and
    // 20 wanted, the pictures are trimmed to 108; those in use may still leave more than that.
    if (bytes > m_maxResident) return false;
    return trimUnused(m_maxResident - bytes) <= m_maxResident - bytes;
}

std::size_t TextureCache::trimUnused(std::size_t budget) {
    std::size_t bytes = residentBytes();
    if (bytes <= budget) return bytes;
    using Place = decltype(m_textures)::iterator;
    std::vector<Place> oldestFirst;
    for (auto place = m_textures.begin(); place != m_textures.end(); ++place) {
        // Letting go of a picture that is not in the device would free nothing there.
        if (bytesOf(*place->second.texture) > 0) oldestFirst.push_back(place);
    }
    std::ranges::sort(oldestFirst, {}, [](Place place) { return place->second.asked; });
    for (const Place place : oldestFirst) {
        if (bytes <= budget) break;
        // Measured first, because the picture may be gone after the next line.
        const std::size_t held = bytesOf(*place->second.texture);
        if (!letGoUnlessUsed(place->second.texture)) continue;
        bytes -= held;
        m_textures.erase(place);
    }
    return bytes;
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
}

void TextureCache::setReloadHandler(std::string urgentPicture, std::function<void()> handler) {
    m_urgentPicture = std::move(urgentPicture);
    m_reloadHandler = std::move(handler);
}

bool TextureCache::reloadAllTexturessingle() {
    if (m_waiting.empty()) return false;
    const Ref<PictureTexture> texture = std::move(m_waiting.back());
    m_waiting.pop_back();
    texture->setSuspended(false);
    // Without a device the picture is merely released from its suspension, and loads when it is
    // next prepared.
    if (GlDevice* device = Renderer::instance().device()) texture->prepare(*device);
    return true;
}

void TextureCache::contextWillBeLost() {
    if (!m_reloadHandler) return;
    for (const auto& [name, entry] : m_textures) {
        const Ref<PictureTexture>& texture = entry.texture;
        // Has to run while the old context stands, as no picture counts as resident once the
        // device has changed.
        if (!texture->isResident() || name == m_urgentPicture) continue;
        texture->setSuspended(true);
        // The queue's reference makes the picture count as used, so trimming passes over it while
        // it waits.
        m_waiting.push_back(texture);
    }
}

void TextureCache::contextRecreated() {
    if (m_reloadHandler) m_reloadHandler();
}

}  // namespace kavo
