// The definition of one achievement, as the server describes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kavo {

struct achievementInfo {
    std::uint16_t id = 0;
    std::uint8_t category = 0;  // 0 to 4; chooses the tab
    std::string name;
    std::string description;
    std::uint8_t points = 0;
    std::array<std::uint32_t, 3> rewards{};
};

}  // namespace kavo
