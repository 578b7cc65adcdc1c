// A monster's badge: the hexagon chart of its six attributes, its type, its skill and the icons of its shield.
#pragma once

#include <array>

#include "render/Sprite.h"

namespace kavo {

struct MonsterInfo;

class CSixPoly : public Sprite {
public:
    // Clockwise from the top, in the badge's own space.
    using Corners = std::array<Point, 6>;

    // Null when its picture is missing.
    static Ref<CSixPoly> create(std::uint32_t monsterId, std::uint32_t shieldId = 0);
    bool init(std::uint32_t monsterId, std::uint32_t shieldId);

    // Id 0 does nothing.
    void setShieldid(std::uint32_t shieldId);
    const Corners& corners() const { return m_corners; }

    void draw(Renderer& renderer) override;

private:
    void createSixPoly(std::uint32_t monsterId, std::uint32_t shieldId);
    void describe(const MonsterInfo& monster);

    Corners m_corners;
    Node* m_shieldIcons = nullptr;
};

}  // namespace kavo
