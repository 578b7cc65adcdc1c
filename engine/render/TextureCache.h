// Loads each picture once and shares it by name.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "render/Texture.h"

namespace kavo {

class PictureTexture;

class TextureCache {
public:
    static TextureCache& instance();

    // Null, with a log line, when the picture is missing or corrupt.
    Ref<Texture> addImage(std::string_view file);

    // Drops the textures that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t size() const { return m_textures.size(); }

    // With a handler, the pictures of a lost context stay blank until `reloadAllTexturessingle` has brought each
    // back, except for `urgentPicture`; the handler runs as soon as the new context stands. Without one, every
    // picture comes back when it is next drawn.
    void setReloadHandler(std::string urgentPicture, std::function<void()> handler);
    // Reloads one waiting picture; false when none was left.
    bool reloadAllTexturessingle();

    // The surface calls these around the replacement of its context.
    void contextWillBeLost();
    void contextRecreated();

private:
    TextureCache();

    std::map<std::string, Ref<PictureTexture>, std::less<>> m_textures;
    std::vector<Ref<PictureTexture>> m_waiting;
    std::string m_urgentPicture;
    std::function<void()> m_reloadHandler;
};

}  // namespace kavo
