// The server's own random numbers, repeatable from a seed and apart from the client's.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace kavo::server {

class Dice {
public:
    explicit Dice(std::uint32_t seed)
        : m_state{0x330E, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)} {}

    // From 0 to `count` - 1; 0 when there is nothing to choose from.
    int below(int count) { return count > 0 ? static_cast<int>(erand48(m_state) * count) : 0; }
    // Both ends included.
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    bool chance(int percent) { return below(100) < percent; }

    // One of the items, or null when there are none.
    template <class Items>
    auto* pick(Items& items) {
        return std::empty(items) ? nullptr : &items[below(static_cast<int>(std::size(items)))];
    }

private:
    unsigned short m_state[3];
};

}  // namespace kavo::server
