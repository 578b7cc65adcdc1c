// The mushrooms that the player has picked, by kind.
#pragma once

#include <array>

#include "server/Archive.h"

namespace kavo::server {

// The medicine that grows the first kind; the ids of the other three count down from it.
inline constexpr std::uint32_t kFirstMedicine = 88899;

struct MushroomStock {
    static constexpr const char* kName = "mushroomStock";
    static constexpr std::uint32_t kKinds = 4;
    std::array<std::uint32_t, kKinds> counts{};
};

inline void describe(Archive& archive, MushroomStock& stock) {
    archive("counts", stock.counts);
}

}  // namespace kavo::server
