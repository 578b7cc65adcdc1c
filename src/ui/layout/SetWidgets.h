// Changes what a widget shows. With a root and a path, a widget that is not there is reported and skipped.
#pragma once

#include <string_view>

#include "ui/layout/FindWidget.h"

namespace kavo {

// Only for a plain label; false for any other node.
bool setLabelContent(NodePtr node, std::string_view text);
// Shows the whole picture. Nothing happens unless the node is a sprite and the picture can be loaded.
void setSpriteTexture(NodePtr sprite, std::string_view file);

// For a label, a stroked label or an edit box.
void setText(NodePtr node, std::string_view text);
void setText(NodePtr root, const TagPath& path, std::string_view text);
void setText(NodePtr root, const TagPath& path, std::string_view text, Color color);
void setTextKey(NodePtr root, const TagPath& path, std::string_view key);
void setNumberText(NodePtr root, const TagPath& path, std::int64_t number);

// For a sprite, or the normal image of a button.
void setPicture(NodePtr root, const TagPath& path, std::string_view file);

void showWidget(NodePtr root, const TagPath& path, bool visible = true);
void hideWidget(NodePtr root, const TagPath& path);

// Tints the node and everything in it grey, or white again.
void setGreyedOut(NodePtr node, bool grey);

}  // namespace kavo
