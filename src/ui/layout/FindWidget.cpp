/*
 * Walks the node tree along a path of tags and gives up a branch as soon as a tag or the final
 * type test fails. Menus and scroll view containers need not be named in the path.
 * requireWidgetWhere also reports a failed look-up, and standInsOf supplies the hidden node under
 * which widget() keeps its substitutes.
 */
#include "ui/layout/FindWidget.h"

#include <limits>
#include <span>
#include <typeinfo>

#include "core/CSingleton.h"
#include "files/Assets.h"
#include "widgets/Menu.h"
#include "widgets/ScrollView.h"

namespace kavo {
namespace {

// standInsOf finds its node again by this tag, so no layout may use it for a widget.
constexpr int kStandInsTag = std::numeric_limits<int>::min();

// Holds the stand-ins of look-ups that had no root at all.
struct Orphanage {
    Ref<Node> root = Node::create();
};

// Menus come last: a nested button sits in a menu with the same tag, and it is the button that is meant.
std::vector<Node*> childrenWithTag(const Node& parent, int tag) {
    const auto* scrollView = dynamic_cast<const ScrollView*>(&parent);
    const Node& holder = scrollView ? *scrollView->getContainer() : parent;

    std::vector<Node*> found;
    std::vector<Node*> menus;
    for (const Ref<Node>& child : holder.getChildren()) {
        if (isWidgetOfType<Menu>(*child)) {
            menus.push_back(child.get());
        } else if (child->getTag() == tag) {
            found.push_back(child.get());
        }
    }
    for (const Node* menu : menus) {
        for (const Ref<Node>& item : menu->getChildren()) {
            if (item->getTag() == tag) found.push_back(item.get());
        }
    }
    for (Node* menu : menus) {
        if (menu->getTag() == tag) found.push_back(menu);
    }
    return found;
}

// Backtracks: when several children share a tag, the next is tried if the rest of the path fails
// below the first. For the path {3, 7}, a first child 3 without a 7 does not hide a second one
// that has it.
Node* search(Node& node, std::span<const int> tags, WidgetTest test) {
    if (tags.empty()) return test(node) ? &node : nullptr;
    for (Node* child : childrenWithTag(node, tags.front())) {
        if (Node* found = search(*child, tags.subspan(1), test)) return found;
    }
    return nullptr;
}

}  // namespace

Node* findWidgetWhere(NodePtr root, const TagPath& path, WidgetTest test) {
    return root ? search(*root.get(), path.tags, test) : nullptr;
}

Node* requireWidgetWhere(NodePtr root, const TagPath& path, WidgetTest test) {
    if (Node* found = findWidgetWhere(root, path, test)) return found;
    std::string name = "widget";
    for (const int tag : path.tags) name += ' ' + std::to_string(tag);
    if (const Node* owner = root.get()) name += std::string(" of ") + typeid(*owner).name();
    assets::noteMissing(name);
    return nullptr;
}

Node& standInsOf(NodePtr root) {
    // Look-ups without a root share the one node in the Orphanage.
    Node& owner = root ? *root.get() : *CSingleton<Orphanage>::getMe()->root;
    if (Node* standIns = findWidget(owner, kStandInsTag)) return *standIns;
    Node& standIns = *owner.addChild(Node::create(), 0, kStandInsTag);
    standIns.setVisible(false);
    return standIns;
}

}  // namespace kavo
