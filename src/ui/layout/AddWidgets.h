// Makes a widget in code and places it, in one call. None of the named makers returns null: a missing picture is
// logged and gives a widget that shows nothing.
#pragma once

#include <optional>
#include <string_view>

#include "render/Label.h"
#include "render/NineSlice.h"
#include "ui/layout/Buttons.h"
#include "ui/text/TextStyle.h"
#include "widgets/Menu.h"

namespace kavo {

class CCStrokeLabel;

struct Placement {
    Point at;
    int z = 0;
    int tag = Node::kNoTag;
    std::optional<Point> anchor;  // the widget's own, as a rule its centre
    float scale = 1;
};

// The commonest placement in a list row: by the bottom-left corner.
inline Placement corner(float x, float y, int z = 0, int tag = Node::kNoTag) {
    return {.at = {x, y}, .z = z, .tag = tag, .anchor = Node::kAnchorCorner};
}

void placeChild(NodePtr parent, const Ref<Node>& child, const Placement& placement);

// Places any node, such as an icon. A null child is ignored and returned.
template <class T>
T* addAt(NodePtr parent, const Ref<T>& child, const Placement& placement) {
    if (child) placeChild(parent, child, placement);
    return child.get();
}

Sprite* addSprite(NodePtr parent, std::string_view file, const Placement& placement = {});
NineSlice* addNineSlice(NodePtr parent, std::string_view file, Size size, const Placement& placement = {});
Label* addLabel(NodePtr parent, std::string_view text, const TextStyle& style, const Placement& placement);
// Outlined on every side, two points wide.
CCStrokeLabel* addStrokeLabel(NodePtr parent, std::string_view text, const TextStyle& style, const Placement& placement,
                              Color outline = kBlack);

Menu* addMenu(NodePtr parent, int z = 0, int touchPriority = Menu::kDefaultPriority);
// A button that grows while it is pressed. Unless the parent is a menu, the button gets a menu of its own there.
MenuItem* addButton(NodePtr parent, std::string_view file, const Placement& placement, TapHandler handler,
                    std::string_view soundFile = sound::kConfirm);
// An invisible button, to be laid over an icon or a row.
MenuItem* addTouchArea(NodePtr parent, Size size, const Placement& placement, TapHandler handler,
                       std::string_view soundFile = sound::kConfirm);

}  // namespace kavo
