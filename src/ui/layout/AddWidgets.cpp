/*
 * Creates widgets in code and hands them through addAt to placeChild, which sets position, scale
 * and anchor and gives them an owner. Because of that owner the raw pointers that the makers
 * return stay valid after their own references are gone. Buttons go through addItem, which sees to
 * it that they end up in a menu.
 */
#include "ui/layout/AddWidgets.h"

#include "ui/widgets/CCStrokeLabel.h"

namespace kavo {
namespace {

// Reuses the parent when it is itself a menu. Otherwise the new menu takes the placement's z too,
// because the item's z orders it only among the menu's children, not among the parent's.
MenuItem* addItem(NodePtr parent, const Ref<MenuItem>& item, const Placement& placement) {
    Menu* menu = parent.as<Menu>();
    return addAt(menu ? menu : addMenu(parent, placement.z), item, placement);
}

}  // namespace

void placeChild(NodePtr parent, const Ref<Node>& child, const Placement& placement) {
    child->setPosition(placement.at);
    child->setScale(placement.scale);
    // Without an anchor in the placement the widget keeps the one it was created with.
    if (placement.anchor) child->setAnchorPoint(*placement.anchor);
    // The caller keeps a pointer to the child, so it needs an owner even when its parent was not found.
    Node& owner = parent ? *parent.get() : standInsOf(nullptr);
    owner.addChild(child, placement.z, placement.tag);
}

Sprite* addSprite(NodePtr parent, std::string_view file, const Placement& placement) {
    // An empty name is a request for a sprite without a picture, so it is kept apart from the
    // names whose missing file gets logged.
    return addAt(parent, file.empty() ? Sprite::create() : Sprite::createOrBlank(file), placement);
}

NineSlice* addNineSlice(NodePtr parent, std::string_view file, Size size, const Placement& placement) {
    NineSlice* panel = addAt(parent, NineSlice::createOrBlank(file), placement);
    panel->setContentSize(size);
    return panel;
}

Label* addLabel(NodePtr parent, std::string_view text, const TextStyle& style, const Placement& placement) {
    Label* label =
        addAt(parent, Label::create(text, style.font, style.size, style.box, style.align, style.valign), placement);
    label->setColor(style.color);
    return label;
}

CCStrokeLabel* addStrokeLabel(NodePtr parent, std::string_view text, const TextStyle& style, const Placement& placement,
                              Color outline) {
    const auto label = CCStrokeLabel::create(CCStrokeLabel::kOutline, text, 2, style.font, style.size, style.color);
    label->setShadowcolor(outline);
    label->setDimensions(style.box);
    label->setHorizontalAlignment(style.align);
    label->setVerticalAlignment(style.valign);
    return addAt(parent, label, placement);
}

Menu* addMenu(NodePtr parent, int z, int touchPriority) {
    Menu* menu = addAt(parent, Menu::create(), {.z = z});
    menu->setTouchPriority(touchPriority);
    return menu;
}

MenuItem* addButton(NodePtr parent, std::string_view file, const Placement& placement, TapHandler handler,
                    std::string_view soundFile) {
    MenuItem* button = addItem(parent, MenuItem::createWithImages(Sprite::createOrBlank(file)), placement);
    button->setBtnType(MenuItem::kGrow);
    onTap(button, std::move(handler), soundFile);
    return button;
}

MenuItem* addTouchArea(NodePtr parent, Size size, const Placement& placement, TapHandler handler,
                       std::string_view soundFile) {
    MenuItem* area = addButton(parent, "empty.png", placement, std::move(handler), soundFile);
    // Set after the button is made, so the area has the caller's size whatever the picture
    // measures.
    area->setContentSize(size);
    return area;
}

}  // namespace kavo
