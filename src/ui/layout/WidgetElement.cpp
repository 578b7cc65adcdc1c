/*
 * Reads an element's tag and box once, on construction, and places nodes by them: centred on the
 * screen, centred in the parent or by the corner. Scale, z-order and entrance are read from the
 * attributes on each call.
 */
#include "ui/layout/WidgetElement.h"

#include <cmath>

#include "actions/Actions.h"
#include "ui/layout/ScreenPos.h"

namespace kavo {
namespace {

struct Entrance {
    std::string_view name;
    Point start;
    Point overshoot;
};

constexpr Entrance kEntrances[] = {
    {"right", {240, 0}, {-20, 0}},
    {"left", {-240, 0}, {20, 0}},
    {"buttom", {0, -400}, {0, 20}},
};
constexpr float kSlideSeconds = 0.15f;

}  // namespace

WidgetElement::WidgetElement(const XmlElement& element, Node* parent, int tagBase)
    : XmlElement(element),
      m_parent(parent),
      m_tag(static_cast<int>(std::int64_t{integer("tag")} + tagBase)),
      m_box(integer("x"), integer("y"), integer("w"), integer("h")) {
    const std::string type = text("type");
    // The box's y grows downwards, so one less is one point up.
    if (type == "label" || type == "strokelabel") m_box.y -= 1;
}

void WidgetElement::applyTo(Node& node) const {
    node.setZOrder(integer("zorder"));
    node.setTag(m_tag);
    node.setPosition(GetScreenPos(m_box));
}

void WidgetElement::applyScale(Node& node) const {
    node.setScale(real("scale", 1));
}

// Needs a parent, whose height turns y around. Halves are cut to whole points: a width of 25
// shifts the centre by 12, where GetScreenPos gives 12.5.
void WidgetElement::placeInParent(Node& node) const {
    node.setPosition({m_box.x + std::trunc(m_box.width / 2),
                      m_parent->getContentSize().height - m_box.y - std::trunc(m_box.height / 2)});
}

void WidgetElement::placeByCorner(Node& node) const {
    node.setAnchorPoint(Node::kAnchorCorner);
    node.setPosition(m_box.origin());
}

void WidgetElement::slideIn(Node& node) const {
    const std::string name = text("action");
    const Point home = GetScreenPos(m_box);
    for (const Entrance& entrance : kEntrances) {
        if (entrance.name != name) continue;
        // With "right" the node starts 240 points right of home, runs to 20 points left of it and
        // settles back, in 0.3 seconds altogether.
        node.setPosition(home + entrance.start);
        node.runAction(
            act::sequence({act::moveTo(kSlideSeconds, home + entrance.overshoot), act::moveTo(kSlideSeconds, home)}));
    }
}

}  // namespace kavo
