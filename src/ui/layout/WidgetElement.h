// One widget element of a layout file: its box, and the places that the box can stand for.
#pragma once

#include "base/Geometry.h"
#include "ui/layout/XmlAsset.h"

namespace kavo {

class Node;

class WidgetElement : public XmlElement {
public:
    // The values of "ext", which chooses how a nested widget is placed.
    enum Ext { kPlain = 0, kListRow = 1, kCorner = 2, kScrollThumb = 3, kScrollTrack = 4 };

    WidgetElement(const XmlElement& element, Node* parent, int tagBase);

    // Null at the top level.
    Node* parent() const { return m_parent; }
    int ext() const { return m_parent ? integer("ext") : kPlain; }
    int tag() const { return m_tag; }
    // As written, from the top-left corner; that of a label is one point higher.
    const Rect& box() const { return m_box; }

    // Gives the node the element's z-order, tag and position on the screen.
    void applyTo(Node& node) const;
    void applyScale(Node& node) const;
    // Centres the node on the box, taken as measured in the parent.
    void placeInParent(Node& node) const;
    // Puts the node's bottom-left corner at the box's x and y, taken as engine coordinates.
    void placeByCorner(Node& node) const;
    // Starts the entrance that "action" names, if any.
    void slideIn(Node& node) const;

private:
    Node* m_parent;
    int m_tag;
    Rect m_box;
};

}  // namespace kavo
