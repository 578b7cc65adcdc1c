// What the server tells about the gold mine. None of the requests has a payload.
#pragma once

#include <cstdint>

namespace kavo {

inline constexpr std::uint8_t kHighestMineLevel = 2;

enum class MiningResult : std::uint8_t {
    Done = 0,
    StillDigging = 1,
    NotCollected = 2,
    NothingToCollect = 3,
    HighestLevel = 4,
    NoCrystals = 5,
    NeedsVip5 = 6,
    NeedsVip8 = 7,
};

}  // namespace kavo
