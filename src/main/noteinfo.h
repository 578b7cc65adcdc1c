// A note on a stronghold duel that the player was part of.
#pragma once

#include <cstdint>
#include <string>

namespace kavo {

struct noteinfo {
    std::string text;
    std::string time;
    std::uint32_t seen = 0;  // 0 marks a new note
};

// A note has come that the player has not seen.
inline bool g_bNewBattleInfo = false;

}  // namespace kavo
