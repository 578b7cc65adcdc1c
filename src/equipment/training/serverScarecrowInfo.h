// One open training room, where a hero gains experience against a straw dummy.
#pragma once

#include <cstdint>

namespace kavo {

struct serverScarecrowInfo {
    std::uint32_t hero = 0;      // the trainee's `uid`; 0 when the room is empty
    std::uint8_t room = 0;       // 0 to 7
    std::uint8_t course = 0;     // 1 junior to 4 super
    std::uint32_t seconds = 0;   // training left at `timeStamp`
    std::int64_t timeStamp = 0;  // the wall clock when the record arrived; 0 when no training runs
    std::uint32_t gained = 0;    // experience
};

}  // namespace kavo
