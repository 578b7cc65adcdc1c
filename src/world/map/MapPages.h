// The pictures of the world map, which lie side by side with one of them in view, and the arrows that turn them.
#pragma once

#include <functional>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace kavo {

class Node;
class Texture;

class MapPages {
public:
    explicit MapPages(Node& map);
    ~MapPages();

    void build(int page);
    int current() const { return m_current; }

    void jumpTo(int page);
    void slideTo(int page, std::function<void()> onArrival = {});
    // Follows a drag.
    void updateMapRotation(float dx);

    // Suits the arrows and the furniture to the current page.
    void RefreshPageChange();
    // -1 on the left arrow, 1 on the right one, else 0.
    int arrowAt(Point point) const;

private:
    Point restingPlace(int page) const;
    void forEachPicture(const std::function<void(Node& picture, int page)>& change) const;

    Node& m_map;
    int m_current = 0;
    std::vector<Ref<Texture>> m_textures;
};

}  // namespace kavo
