// The fragments of one kind that the player holds. Enough of them compose a war soul.
#pragma once

#include <cstdint>

namespace kavo {

struct FragInfo {
    std::uint32_t id = 0;  // row of the fragment table
    std::uint32_t count = 0;
    std::uint32_t distance = 0;  // how many are still missing
};

// Those nearest to a whole war soul come first.
inline bool objcomparebyDiatance(const FragInfo& a, const FragInfo& b) {
    return a.distance < b.distance;
}

}  // namespace kavo
