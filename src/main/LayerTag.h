// The main screens. The first six are also the entries of the main bar, from left to right.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kavo {

enum LayerTag : std::uint8_t {
    LAYER_LOBBY = 0,
    LAYER_SOULS = 1,
    LAYER_MAP = 2,
    LAYER_DRAGON = 3,
    LAYER_SOCIAL = 4,
    LAYER_SHOP = 5,
    LAYER_NONE = 7,
};

inline constexpr std::size_t kMainScreenCount = 6;

}  // namespace kavo
