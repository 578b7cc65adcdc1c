// The texture of a picture file. The file is decoded only when the texture is drawn.
#pragma once

#include <string>
#include <string_view>

#include "render/Texture.h"

namespace kavo {

class PictureTexture : public Texture {
public:
    // No picture file has a longer side: well over twice the longest side of the sample's pictures (1,580), and at
    // most 64 MiB of pixels, so that a file cannot make the game decode more than a phone holds.
    static constexpr int kMaxSide = 4096;

    PictureTexture(std::string name, std::string path, Size size);

    // Null, with a log line, when the picture is missing or corrupt. A copy that is corrupt, or whose header declares
    // sides longer than `maxSide()`, counts as damaged, and the next copy found serves in its place; so does one
    // that fails only when it is decoded, if the next is of the same size.
    static Ref<PictureTexture> create(std::string_view file);
    // The shorter of `kMaxSide` and what the device draws.
    static int maxSide();

    // A suspended texture is not loaded, and so not drawn.
    void setSuspended(bool suspended);

private:
    void load(GlDevice& device, float pixelsPerPoint) override;

    std::string m_path;
    bool m_suspended = false;
    // Whether it was once left undrawn for want of room, which is logged once.
    bool m_waitedForRoom = false;
};

}  // namespace kavo
