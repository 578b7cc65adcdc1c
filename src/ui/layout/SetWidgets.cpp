/*
 * Changes the text, colour, picture, visibility or tint of widgets. The functions that take a root
 * and a path look the widget up under a condition on its type, then hand the result, which may be
 * null, to those that take a node. These choose the setter by the node's dynamic type and let null
 * pass without effect.
 */
#include "ui/layout/SetWidgets.h"

#include "render/Label.h"
#include "ui/text/TextStyle.h"
#include "ui/text/TextTable.h"
#include "ui/widgets/CCStrokeLabel.h"
#include "widgets/EditBox.h"
#include "widgets/MenuItem.h"

namespace kavo {
namespace {

bool showsText(const Node& node) {
    return isWidgetOfType<Label>(node) || isWidgetOfType<CCStrokeLabel>(node) || isWidgetOfType<EditBox>(node);
}

// A node that is both a sprite and a label counts as text here, so that a picture is not set on
// it.
bool showsPicture(const Node& node) {
    return (isWidgetOfType<Sprite>(node) && !isWidgetOfType<Label>(node)) || isWidgetOfType<MenuItem>(node);
}

void setTextColor(NodePtr node, Color color) {
    if (auto* stroked = node.as<CCStrokeLabel>()) {
        stroked->setcolor(color);
    } else if (auto* box = node.as<EditBox>()) {
        box->setFontColor(color);
    } else if (node) {
        node->setColor(color);
    }
}

}  // namespace

bool setLabelContent(NodePtr node, std::string_view text) {
    auto* label = node.as<Label>();
    if (label) label->setString(text);
    return label != nullptr;
}

void setSpriteTexture(NodePtr sprite, std::string_view file) {
    if (auto* target = sprite.as<Sprite>(); target && !file.empty()) target->setPicture(file);
}

void setText(NodePtr node, std::string_view text) {
    if (auto* stroked = node.as<CCStrokeLabel>()) {
        stroked->setString(text);
    } else if (auto* box = node.as<EditBox>()) {
        box->setText(std::string(text));
    } else {
        // Null ends up here too: both casts above give null for it, and so does the one in
        // setLabelContent.
        setLabelContent(node, text);
    }
}

void setText(NodePtr root, const TagPath& path, std::string_view text) {
    setText(requireWidgetWhere(root, path, showsText), text);
}

void setText(NodePtr root, const TagPath& path, std::string_view text, Color color) {
    Node* label = requireWidgetWhere(root, path, showsText);
    setText(label, text);
    setTextColor(label, color);
}

void setTextKey(NodePtr root, const TagPath& path, std::string_view key) {
    setText(root, path, getStringByName(key));
}

void setNumberText(NodePtr root, const TagPath& path, std::int64_t number) {
    setText(root, path, std::to_string(number));
}

void setPicture(NodePtr root, const TagPath& path, std::string_view file) {
    const NodePtr found = requireWidgetWhere(root, path, showsPicture);
    if (auto* button = found.as<MenuItem>()) {
        // The new image is made before the button is touched, so a picture that cannot be loaded
        // leaves the old one in place.
        if (const Ref<Sprite> image = Sprite::create(file)) button->setNormalImage(image);
    } else {
        setSpriteTexture(found, file);
    }
}

void showWidget(NodePtr root, const TagPath& path, bool visible) {
    if (Node* found = requireWidgetWhere(root, path, isWidgetOfType<Node>)) found->setVisible(visible);
}

void hideWidget(NodePtr root, const TagPath& path) {
    showWidget(root, path, false);
}

void setGreyedOut(NodePtr node, bool grey) {
    if (!node) return;
    // White replaces whatever colour was there, so a colour that setTextColor gave to a plain
    // label is lost after greying and must be set again.
    node->setColor(grey ? kGreyedOut : kWhite);
    for (const Ref<Node>& child : node->getChildren()) setGreyedOut(child, grey);
}

}  // namespace kavo
