// The icons of the latest loot in the top bar. It fills from the right, the newest on the left; once there are more
// than fit, a mark takes the place of the oldest.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "render/Sprite.h"

namespace kavo {

class LootStrip : public Node {
public:
    // The leftmost; the others follow 27 points apart.
    static constexpr Rect kFirstPlace{144, 4, 24, 21};

    LootStrip();

    // Where the next icon will appear.
    Point nextPlace() const;
    void add(std::string icon);

private:
    static constexpr std::size_t kPlaces = 9;

    std::array<Sprite*, kPlaces> m_pLootStrip{};
    Sprite* m_pLootStripMore = nullptr;
    std::vector<std::string> m_icons;  // oldest first
};

}  // namespace kavo
