// A position in the tower (ceng: floor, guan: stage) and its map id.
#pragma once

#include <cstdint>

namespace kavo::Activity_Tower {

inline constexpr int kFloors = 9;
inline constexpr int kStagesPerFloor = 10;
inline constexpr std::uint32_t kLastMapId = 9'009'010;

struct cengguan {
    // That many stages further up.
    constexpr cengguan plus(int steps) const {
        cengguan position = *this;
        for (int i = 0; i < steps; ++i) {
            if (++position.stage > kStagesPerFloor) position = {position.floor + 1, 1};
        }
        return position;
    }
    constexpr std::uint32_t mapId() const { return static_cast<std::uint32_t>(9'000'000 + floor * 1000 + stage); }
    // How many stages lie below it, itself included.
    constexpr int clearedCount() const { return (floor - 1) * kStagesPerFloor + stage; }

    int floor = 1;
    int stage = 0;  // 0 while nothing is cleared
};

constexpr cengguan getcengguan(std::uint32_t mapId) {
    if (mapId <= cengguan{}.mapId()) return {};
    return {static_cast<int>(mapId % 100'000 / 1000), static_cast<int>(mapId % 1000)};
}

}  // namespace kavo::Activity_Tower
