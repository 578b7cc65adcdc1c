// A picture that fills its content size by stretching its middle and keeping its corners. Its anchor is its centre.
#pragma once

#include <string>
#include <string_view>

#include "render/Texture.h"
#include "scene/Node.h"

namespace kavo {

class NineSlice : public Node {
public:
    NineSlice();

    // `capInsets` is the part that stretches, from the picture's top-left corner; an empty one means the middle
    // third. The node starts at the picture's size. Null when the picture is missing.
    static Ref<NineSlice> create(std::string_view file, const Rect& capInsets = {});
    // Never null: a missing picture is logged and gives a node that shows nothing.
    static Ref<NineSlice> createOrBlank(std::string_view file, const Rect& capInsets = {});

    const std::string& getPictureName() const { return m_pictureName; }

    void draw(Renderer& renderer) override;

private:
    std::string m_pictureName;
    Ref<Texture> m_texture;
    Rect m_middle;
};

}  // namespace kavo
