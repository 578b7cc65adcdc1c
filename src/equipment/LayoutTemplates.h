// A list's layout holds one sample row. These records copy the look of its widgets with `GetParam`, and give it to the
// fresh widgets of every further row with `SetParam`. A widget of the wrong kind, or null, is ignored.
#pragma once

#include <string>

#include "render/Texture.h"
#include "ui/layout/NodePtr.h"

namespace kavo {

struct SpriteParam {
    void GetParam(NodePtr sample);
    void SetParam(NodePtr sprite) const;

    Rect rect;  // position and content size
    int tag = 0;
    Ref<Texture> texture;
    Rect textureRect;
    Point anchor;
    float scale = 0;
};

struct LabelTTFParam {
    void GetParam(NodePtr sample);
    void SetParam(NodePtr label) const;

    Rect rect;
    int tag = Node::kNoTag;
    int fontSize = 20;
    std::string fontName = "Helvetica";
    std::string text;
    Point anchor;
};

struct ButtonParam {
    void GetParam(NodePtr sample);
    // The button is placed by its corner, whatever the sample's anchor. It gets neither the tag nor a handler.
    void SetParam(NodePtr button) const;

    Rect rect;
    int tag = 0;
    Ref<Texture> normalTexture;
    Ref<Texture> selectedTexture;
    Rect textureRect;
};

}  // namespace kavo
