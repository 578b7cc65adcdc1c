// Draws the eye to the chapter or the stage group that comes next.
#pragma once

namespace kavo {

class Node;

// Lets the node pulse and gives it a "new" mark at that place of its top edge.
void markAsNewest(Node& node, float markX);
void unmarkAsNewest(Node& node);

// A finger that bobs above the target. It becomes the target's sibling, and is hidden if a guide is running.
Node* addFingerAbove(const Node& target, int z);

}  // namespace kavo
