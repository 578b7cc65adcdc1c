// A parameter that takes a node however the caller happens to hold it. It may be null.
#pragma once

#include "scene/Node.h"

namespace kavo {

class NodePtr {
public:
    NodePtr(Node* node) : m_node(node) {}
    NodePtr(Node& node) : m_node(&node) {}
    template <class T>
    NodePtr(const Ref<T>& node) : m_node(node.get()) {}
    template <class T>
    NodePtr(const WeakRef<T>& node) : m_node(node.get()) {}

    Node* get() const { return m_node; }
    Node* operator->() const { return m_node; }
    explicit operator bool() const { return m_node != nullptr; }

    template <class T>
    T* as() const {
        return dynamic_cast<T*>(m_node);
    }

private:
    Node* m_node;
};

}  // namespace kavo
