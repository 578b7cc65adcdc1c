/*
 * Copies the look of a sample widget into a record and from there onto fresh widgets. `GetParam`
 * must run while the sample exists; afterwards the record stands alone, because it holds its own
 * references to the textures. A record that was never filled still applies its default values.
 */
#include "equipment/LayoutTemplates.h"

#include "render/Label.h"
#include "widgets/MenuItem.h"

namespace kavo {
namespace {

Rect placeOf(const Node& node) {
    return {node.getPosition(), node.getContentSize()};
}

// Gives a null reference for a null node or one that is not a sprite.
Ref<Texture> textureOf(NodePtr node) {
    const auto* sprite = node.as<Sprite>();
    return Ref<Texture>(sprite ? sprite->getTexture() : nullptr);
}

}  // namespace

void SpriteParam::GetParam(NodePtr sample) {
    const auto* sprite = sample.as<Sprite>();
    if (!sprite) return;
    rect = placeOf(*sprite);
    tag = sprite->getTag();
    texture = textureOf(sample);
    textureRect = sprite->getTextureRect();
    anchor = sprite->getAnchorPoint();
    // An unfilled record keeps scale 0, so a sprite that is given it does not show.
    scale = sprite->getScale();
}

void SpriteParam::SetParam(NodePtr sprite) const {
    auto* fresh = sprite.as<Sprite>();
    if (!fresh) return;
    fresh->setTag(tag);
    fresh->setPicture(texture);
    fresh->setTextureRect(textureRect);
    // Only the origin is used; the size kept in `rect` is not applied to sprites or labels.
    fresh->setPosition(rect.origin());
    fresh->setAnchorPoint(anchor);
    fresh->setScale(scale);
}

void LabelTTFParam::GetParam(NodePtr sample) {
    const auto* label = sample.as<Label>();
    if (!label) return;
    rect = placeOf(*label);
    tag = label->getTag();
    // The fraction is dropped: a size of 18.5 is kept as 18.
    fontSize = static_cast<int>(label->getFontSize());
    fontName = label->getFontName();
    text = label->getString();
    anchor = label->getAnchorPoint();
}

void LabelTTFParam::SetParam(NodePtr label) const {
    auto* fresh = label.as<Label>();
    if (!fresh) return;
    fresh->setPosition(rect.origin());
    fresh->setTag(tag);
    fresh->setFontSize(static_cast<float>(fontSize));
    fresh->setFontName(fontName);
    // A fresh label shows the sample's text until the caller sets another.
    fresh->setString(text);
    fresh->setAnchorPoint(anchor);
}

void ButtonParam::GetParam(NodePtr sample) {
    const auto* button = sample.as<MenuItem>();
    if (!button) return;
    rect = placeOf(*button);
    tag = button->getTag();
    normalTexture = textureOf(button->getNormalImage());
    selectedTexture = textureOf(button->getSelectedImage());
    // Both images are later cut with this one rectangle, so the selected picture must lie in its
    // texture just as the normal one does.
    if (const auto* image = dynamic_cast<Sprite*>(button->getNormalImage())) textureRect = image->getTextureRect();
}

void ButtonParam::SetParam(NodePtr button) const {
    auto* fresh = button.as<MenuItem>();
    if (!fresh) return;
    fresh->setNormalImage(Sprite::createWithTexture(normalTexture, textureRect));
    fresh->setSelectedImage(Sprite::createWithTexture(selectedTexture, textureRect));
    fresh->setPosition(rect.origin());
    // Set after the images, so that the sample's size is the one that holds in the end.
    fresh->setContentSize(rect.size());
    fresh->setAnchorPoint(Node::kAnchorCorner);
}

}  // namespace kavo
