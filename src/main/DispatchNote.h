// A note that another player borrowed the player's hero for a cooperation ("dispatch") run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kavo {

struct DispatchNote {
    std::string name;
    std::uint32_t tier = 0;  // 0 to 2
    std::uint32_t line = 0;  // 0 to 2
    std::uint32_t firstFigure = 0;
    std::uint32_t secondFigure = 0;  // the one that the note's text shows
    std::string text;
};

inline std::vector<DispatchNote> g_vecDispatchNote;

}  // namespace kavo
