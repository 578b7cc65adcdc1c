// The twenty spots of the mushroom screen, on which mushrooms sprout, ripen and fly off once they are picked.
#pragma once

#include <functional>
#include <string_view>

#include "base/Geometry.h"
#include "world/mushroom/MushroomMessages.h"

namespace kavo {

class CEffect;
class ILayer;
class MenuItem;

// The effect of each kind of mushroom.
inline constexpr std::array<std::string_view, kMushroomKinds> kMushroomFigures{
    "social_mushroom_mogu", "social_mushroom_lvmogu", "social_mushroom_zimogu", "social_mushroom_jinmogu"};

class MushroomField {
public:
    using Destinations = std::array<Point, kMushroomKinds>;

    // Picked mushrooms fly towards the destination of their kind. `onTapped` hears only of ripe ones.
    void build(ILayer& screen, const Destinations& destinations, const std::function<void(std::size_t spot)>& onTapped);

    // Replaces all that grows. Spots and kinds must be in range, here and below.
    void plant(const std::vector<PlantedMushroom>& planted);
    void ripenAll();
    void pick(std::size_t spot);
    void update(float dt);

private:
    struct Spot {
        Point center;
        std::array<CEffect*, kMushroomKinds> figures{};
        CEffect* sprout = nullptr;
        MenuItem* button = nullptr;
    };

    struct CMushroom {
        std::uint8_t spot = 0;
        std::uint8_t kind = 0;
        double growthLeft = 0;
        bool ripe = false;
        float ripeShakeIn = 0;
        float growingShakeIn = 0;
        bool picked = false;
        float flightLeft = 0.25f;
    };

    void mushroomReset();
    void grow(CMushroom& mushroom, float dt);
    void fly(CMushroom& mushroom, float dt);
    void onMushroomCanPick(std::size_t spot);
    CEffect& figureAt(std::size_t spot) const { return *m_spots[spot].figures[m_kind]; }

    std::array<Spot, kMushroomSpots> m_spots;
    Destinations m_destinations;
    std::vector<CMushroom> m_mushrooms;
    std::size_t m_kind = 0;  // the whole field shows one kind
};

}  // namespace kavo
