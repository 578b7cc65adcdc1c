// Loads each picture once and shares it by name. A picture that nothing uses any more stays while there is room, so
// that a screen opened again finds its pictures; once the pictures in the device take more than the budget, the
// cache lets go of the unused ones asked for longest ago whenever it loads a new one.
#pragma once

#include <cstdint>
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

    // In bytes of pixels in the device: room for the pictures of several full screens.
    static constexpr std::size_t kBudget = std::size_t{48} << 20;
    void setBudget(std::size_t bytes) { m_budget = bytes; }
    // What the pixels of the cached textures take in the device.
    std::size_t residentBytes() const;

    // What the pictures in the device may take together, those drawn now included: room for the pictures of a dozen
    // full screens and for two pictures of the longest side, yet little enough that a phone keeps the game alive. A
    // picture beyond it is not drawn until others have gone.
    static constexpr std::size_t kMaxResidentBytes = std::size_t{128} << 20;
    void setMaxResidentBytes(std::size_t bytes) { m_maxResident = bytes; }
    // Lets go of unused pictures, oldest first, until `bytes` more fit within the total; false when they do not.
    bool makeRoom(std::size_t bytes);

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
    struct Entry {
        Ref<PictureTexture> texture;
        // When it was last asked for, in asks.
        std::uint64_t asked = 0;
    };

    TextureCache();
    // Lets go of the unused textures asked for longest ago until the rest are within `budget`; what they then take.
    std::size_t trimUnused(std::size_t budget);

    std::map<std::string, Entry, std::less<>> m_textures;
    std::uint64_t m_asks = 0;
    std::size_t m_budget = kBudget;
    std::size_t m_maxResident = kMaxResidentBytes;
    std::vector<Ref<PictureTexture>> m_waiting;
    std::string m_urgentPicture;
    std::function<void()> m_reloadHandler;
};

}  // namespace kavo
