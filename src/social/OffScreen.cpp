/*
 * Remembers each node's first seen position, which try_emplace never overwrites, and moves the
 * node between that and an away point.
 */
#include "social/OffScreen.h"

namespace kavo {

Point OffScreenPlaces::layoutPlace(const Node* node) {
    return m_places.try_emplace(node, node->getPosition()).first->second;
}

void OffScreenPlaces::place(Node* node, bool shown, Point away) {
    const Point home = layoutPlace(node);
    node->setPosition(shown ? home : away);
}

}  // namespace kavo
