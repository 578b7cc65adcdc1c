// One line of an arena ranking list.
#pragma once

#include <cstdint>
#include <string>

namespace kavo {

struct PvPRank {
    std::uint32_t rank = 0;
    std::string name;
    std::uint8_t headIcon = 0;
    std::uint8_t vipLevel = 0;
    std::uint32_t exp = 0;
    std::uint32_t value = 0;
    std::uint8_t firstMarker = 0;
    std::uint8_t secondMarker = 0;
};

}  // namespace kavo
