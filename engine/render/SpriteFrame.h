// A picture inside a texture.
#pragma once

#include <string>

#include "render/Texture.h"

namespace kavo {

struct SpriteFrame {
    std::string name;
    Ref<Texture> texture;
    // From the texture's top-left corner. The size is that of the upright picture, also when it is stored rotated.
    Rect rect;
    // Stored a quarter turn clockwise.
    bool rotated = false;
    // The size before transparent borders were trimmed, and how far the centre of what is left lies from its centre.
    Size originalSize;
    Point offset;
};

}  // namespace kavo
