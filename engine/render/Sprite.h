// A node that shows a rectangle of a texture. Its anchor is its centre.
#pragma once

#include <string>
#include <string_view>

#include "render/BlendFunc.h"
#include "render/SpriteFrame.h"
#include "scene/Node.h"

namespace kavo {

struct Paint;

class Sprite : public Node {
public:
    Sprite();

    // Shows nothing until it is given a picture.
    static Ref<Sprite> create();
    // These give null when the picture or frame is missing.
    static Ref<Sprite> create(std::string_view file);
    static Ref<Sprite> createWithTexture(Ref<Texture> texture);
    static Ref<Sprite> createWithTexture(Ref<Texture> texture, const Rect& rect);
    static Ref<Sprite> createWithSpriteFrameName(std::string_view name);
    // Never null: a missing picture is logged and gives an empty sprite.
    static Ref<Sprite> createOrBlank(std::string_view file);

    // Shows the whole picture and takes its size. A missing picture changes nothing and gives false.
    bool setPicture(std::string_view file);
    bool setPicture(Ref<Texture> texture);
    void setSpriteFrame(const SpriteFrame& frame);
    // The file or frame shown; empty when there is neither.
    const std::string& getPictureName() const { return m_frame.name; }

    // Keeps the texture rectangle and the size. Null shows nothing.
    void setTexture(Ref<Texture> texture);
    Texture* getTexture() const { return m_frame.texture.get(); }
    // From the texture's top-left corner. The sprite takes the rectangle's size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_frame.rect; }

    // Mirrors the picture, but not the children.
    void setFlipX(bool flipped) { m_flipX = flipped; }
    void setFlipY(bool flipped) { m_flipY = flipped; }
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    void setBlendFunc(BlendFunc blend) { m_blend = blend; }
    BlendFunc getBlendFunc() const { return m_blend; }

    // From -1024 (farthest) to 1024. Counts only in a batch node with the depth test on.
    void setVertexZ(float z) { m_vertexZ = z; }
    float getVertexZ() const { return m_vertexZ; }

    // Where the picture lies in the sprite's own space, and the paint that puts it there.
    Rect pictureBox() const;
    Paint picturePaint() const;

    void draw(Renderer& renderer) override;

private:
    SpriteFrame m_frame;
    BlendFunc m_blend;
    float m_vertexZ = 0;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace kavo
