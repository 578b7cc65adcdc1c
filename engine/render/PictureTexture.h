// The texture of a picture file. The file is decoded only when the texture is drawn.
#pragma once

#include <string>
#include <string_view>

#include "render/Texture.h"

namespace kavo {

class PictureTexture : public Texture {
public:
    PictureTexture(std::string name, std::string path, Size size);

    // Null, with a log line, when the picture is missing or corrupt.
    static Ref<PictureTexture> create(std::string_view file);

    // A suspended texture is not loaded, and so not drawn.
    void setSuspended(bool suspended);

private:
    void load(GlDevice& device, float pixelsPerPoint) override;

    std::string m_path;
    bool m_suspended = false;
};

}  // namespace kavo
