/*
 * Keeps what is shown as one frame (texture, rectangle, trimming and rotation) and works out from
 * it, at every draw, a box in the sprite's own space and the mapping from there to the texture.
 * The factories fill that frame through the setters. Size and texture are set apart, so a change
 * of texture alone leaves the layout as it was.
 */
#include "render/Sprite.h"

#include "files/Assets.h"
#include "render/Renderer.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"

namespace kavo {
namespace {

// For a picture stored a quarter turn clockwise: its left edge is the top one of what is stored.
Affine rotatedMapping(const Rect& box, const Rect& source) {
    // The axes change places: with a 30 by 20 box at (0, 0) and a source at (100, 50), the corner
    // (30, 20) lands on (120, 80), so the stored area is 20 wide and 30 high.
    return {0, 1, 1, 0, source.x - box.y, source.y - box.x};
}

}  // namespace

Sprite::Sprite() {
    setAnchorPoint(kAnchorCenter);
}

Ref<Sprite> Sprite::create() {
    return makeRef<Sprite>();
}

Ref<Sprite> Sprite::create(std::string_view file) {
    return createWithTexture(TextureCache::instance().addImage(file));
}

Ref<Sprite> Sprite::createWithTexture(Ref<Texture> texture) {
    Ref<Sprite> sprite = create();
    return sprite->setPicture(std::move(texture)) ? sprite : nullptr;
}

Ref<Sprite> Sprite::createWithTexture(Ref<Texture> texture, const Rect& rect) {
    Ref<Sprite> sprite = createWithTexture(std::move(texture));
    if (sprite) sprite->setTextureRect(rect);
    return sprite;
}

Ref<Sprite> Sprite::createWithSpriteFrameName(std::string_view name) {
    const SpriteFrame* frame = SpriteFrameCache::instance().spriteFrameByName(name);
    if (!frame) {
        assets::noteMissing("sprite frame " + std::string(name));
        return nullptr;
    }
    Ref<Sprite> sprite = create();
    sprite->setSpriteFrame(*frame);
    return sprite;
}

Ref<Sprite> Sprite::createOrBlank(std::string_view file) {
    Ref<Sprite> sprite = create();
    sprite->setPicture(file);
    return sprite;
}

bool Sprite::setPicture(std::string_view file) {
    return setPicture(TextureCache::instance().addImage(file));
}

bool Sprite::setPicture(Ref<Texture> texture) {
    if (!texture) return false;
    // Comes first because the size must be read before the texture is moved away.
    setTextureRect({Point(), texture->getContentSize()});
    setTexture(std::move(texture));
    return true;
}

void Sprite::setSpriteFrame(const SpriteFrame& frame) {
    m_frame = frame;
    setContentSize(frame.originalSize);
}

void Sprite::setTexture(Ref<Texture> texture) {
    m_frame.name = texture ? texture->getName() : std::string();
    m_frame.texture = std::move(texture);
}

void Sprite::setTextureRect(const Rect& rect) {
    m_frame.rect = rect;
    // Rotation and trimming left by an earlier frame would turn or shift the new rectangle.
    m_frame.rotated = false;
    m_frame.originalSize = rect.size();
    m_frame.offset = {};
    setContentSize(rect.size());
}

Rect Sprite::pictureBox() const {
    const SpriteFrame& frame = m_frame;
    // Mirroring swaps the trimmed borders, hence the negated offset: a picture 100 wide, trimmed
    // to 60 with an offset of 10, starts at 30, or at 10 when flipped.
    return {(frame.originalSize.width - frame.rect.width) / 2 + (m_flipX ? -frame.offset.x : frame.offset.x),
            (frame.originalSize.height - frame.rect.height) / 2 + (m_flipY ? -frame.offset.y : frame.offset.y),
            frame.rect.width, frame.rect.height};
}

Paint Sprite::picturePaint() const {
    const Rect box = pictureBox();
    Affine mapping = m_frame.rotated ? rotatedMapping(box, m_frame.rect) : textureMapping(box, m_frame.rect);
    // Mirrors about the middle of the box before the texture mapping, so it works for rotated
    // frames too: a box from 10 to 70 turns x into 80 - x.
    if (m_flipX) mapping = Affine{-1, 0, 0, 1, box.x + box.maxX(), 0}.then(mapping);
    if (m_flipY) mapping = Affine{1, 0, 0, -1, 0, box.y + box.maxY()}.then(mapping);
    return {m_frame.texture.get(), mapping, withAlpha(getColor(), getOpacity()), m_blend, m_vertexZ};
}

void Sprite::draw(Renderer& renderer) {
    if (m_frame.texture) renderer.drawRect(pictureBox(), picturePaint());
}

}  // namespace kavo
