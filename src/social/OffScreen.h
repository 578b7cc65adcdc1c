// Tabs put away what they do not show by moving it off the screen, and bring it back to where the layout placed it.
#pragma once

#include <unordered_map>

#include "scene/Node.h"

namespace kavo {

inline constexpr Point kOffScreen{2048, 2048};
inline constexpr Point kEditBoxOffScreen{2000, 2000};

class OffScreenPlaces {
public:
    // The first call for a node remembers where it stands as its place.
    void place(Node* node, bool shown, Point away = kOffScreen);
    // Where the node stood when it was first asked about.
    Point layoutPlace(const Node* node);

private:
    std::unordered_map<const Node*, Point> m_places;
};

}  // namespace kavo
