// Finds the widgets of a layout by tag. The search sees through menus and scroll views, so a button is found from
// the screen or the panel that it appears on.
#pragma once

#include <concepts>
#include <vector>

#include "ui/layout/NodePtr.h"

namespace kavo {

// One tag, or the tags that lead down to a nested widget: {kPanel, kPriceLabel}.
struct TagPath {
    TagPath(int tag) : tags{tag} {}
    TagPath(std::initializer_list<int> list) : tags(list) {}

    std::vector<int> tags;
};

using WidgetTest = bool (*)(const Node&);

Node* findWidgetWhere(NodePtr root, const TagPath& path, WidgetTest test);
// The same for a widget that is needed: one that is not there is logged and remembered as missing.
Node* requireWidgetWhere(NodePtr root, const TagPath& path, WidgetTest test);
// The hidden node that holds the stand-ins for the missing widgets of `root`.
Node& standInsOf(NodePtr root);

template <class T>
bool isWidgetOfType(const Node& node) {
    return dynamic_cast<const T*>(&node) != nullptr;
}

template <>
inline bool isWidgetOfType<Node>(const Node&) {
    return true;
}

// For an optional widget: null when there is no T at the path.
template <class T = Node>
T* findWidget(NodePtr root, const TagPath& path) {
    return static_cast<T*>(findWidgetWhere(root, path, isWidgetOfType<T>));
}

template <class T>
Ref<T> makeStandIn() {
    if constexpr (std::default_initializable<T>) {
        return makeRef<T>();
    } else if constexpr (requires { T::create(nullptr, Size()); }) {
        return T::create(nullptr, Size());
    } else {
        return T::create(Size(), nullptr);
    }
}

template <class T>
T* standInFor(NodePtr root) {
    Node& standIns = standInsOf(root);
    for (const Ref<Node>& standIn : standIns.getChildren()) {
        if (auto* match = dynamic_cast<T*>(standIn.get())) return match;
    }
    return standIns.addChild(makeStandIn<T>());
}

// Never null: a widget that the layout lacks is reported, and one that is never shown stands in for it.
template <class T = Node>
T* widget(NodePtr root, const TagPath& path) {
    Node* found = requireWidgetWhere(root, path, isWidgetOfType<T>);
    return found ? static_cast<T*>(found) : standInFor<T>(root);
}

}  // namespace kavo
