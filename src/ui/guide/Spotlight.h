// Darkens the screen but for a hole with rounded corners.
#pragma once

#include <array>

#include "scene/Node.h"

namespace kavo {

class Spotlight : public Node {
public:
    Spotlight();

    // The hole is the rectangle with a margin around it.
    void setCoverRect(const Rect& rect);
    void closeHole();
    const Rect& hole() const { return m_hole; }

private:
    std::array<Node*, 4> m_corners{};
    std::array<Node*, 8> m_panels{};
    Rect m_hole;
};

}  // namespace kavo
