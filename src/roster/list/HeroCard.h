// Dresses a hero card, a few sprites that a screen has placed, so that a war soul looks the same everywhere.
#pragma once

#include <string_view>

#include "base/Geometry.h"
#include "ui/layout/NodePtr.h"

namespace kavo {

class Sprite;
struct ObjectUnitInfo;

// Shows the part of the picture that a frame of that size cuts from its top left corner. Nothing happens unless the
// node is a sprite and the picture can be loaded.
void setFramedPicture(NodePtr node, std::string_view file, Size frame);

// Turns the ring that marks an empty slot.
void SetSelectSoulAction(Node* ring);

// A card with its level in two digits. Without a record it is an empty slot; a unit kind that the table lacks leaves
// it as it was. No sprite may be null.
void SetSoulSprite(Sprite* portrait, Sprite* frame, Sprite* badge, Sprite* tens, Sprite* units, Sprite* marker,
                   const ObjectUnitInfo* unit);

// The same for an experience (jingyan) or evolution card, which has a label in place of the level.
void SetSoulSpritejingyan(Sprite* portrait, Sprite* frame, Sprite* badge, Sprite* label, Sprite* marker,
                          const ObjectUnitInfo* unit);

}  // namespace kavo
