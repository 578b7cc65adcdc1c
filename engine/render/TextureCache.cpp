#include "render/TextureCache.h"

#include "render/PictureTexture.h"
#include "render/Renderer.h"

namespace kavo {

TextureCache::TextureCache() = default;

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Ref<Texture> TextureCache::addImage(std::string_view file) {
    if (const auto found = m_textures.find(file); found != m_textures.end()) return found->second;
    Ref<PictureTexture> texture = PictureTexture::create(file);
    if (texture) m_textures.emplace(file, texture);
    return texture;
}

void TextureCache::removeUnusedTextures() {
    // A texture that survives being let go of has another holder.
    for (auto& [name, texture] : m_textures) {
        const WeakRef<PictureTexture> survivor = texture;
        texture.reset();
        texture = survivor.lock();
    }
    std::erase_if(m_textures, [](const auto& entry) { return !entry.second; });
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
    if (GlDevice* device = Renderer::instance().device()) texture->prepare(*device);
    return true;
}

void TextureCache::contextWillBeLost() {
    if (!m_reloadHandler) return;
    for (const auto& [name, texture] : m_textures) {
        if (!texture->isResident() || name == m_urgentPicture) continue;
        texture->setSuspended(true);
        m_waiting.push_back(texture);
    }
}

void TextureCache::contextRecreated() {
    if (m_reloadHandler) m_reloadHandler();
}

}  // namespace kavo
