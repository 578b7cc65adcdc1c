// The player's summon beasts and the energy that calls them into battle.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/data/WallCountdown.h"

namespace kavo {

struct SummonInfo;

struct Summmon {
    std::uint32_t id = 0;
    std::uint32_t templateId = 0;  // row of the summon-beast table
    std::uint8_t level = 0;        // 1 to 12, worked out from `exp`
    std::uint32_t exp = 0;
    std::uint8_t position = 0;  // battle position 1 or 2; 0 when not placed
};

// By beast type, the experience at which each of the twelve levels begins.
inline constexpr std::array<std::array<std::uint32_t, 12>, 2> g_ExpSummon{{
    {0, 960, 1920, 3840, 7680, 15360, 30720, 61440, 122880, 184320, 245760, 307200},
    {0, 480, 960, 1920, 3840, 7680, 15360, 30720, 61440, 92160, 122880, 184320},
}};

// The beast's table row, or null.
const SummonInfo* GetSummon(const Summmon& beast);

// 1 to 12; the highest for a beast without a row.
std::uint8_t beastLevel(const Summmon& beast);

constexpr bool isBeastPosition(std::uint8_t position) {
    return position == 1 || position == 2;
}

struct SummonBeasts {
    std::vector<Summmon> list;              // in the server's order
    std::array<std::uint32_t, 2> placed{};  // the beast ids at battle positions 1 and 2
    std::uint8_t energy = 0;
    std::uint8_t capacity = 0;
    WallCountdown nextEnergy;

    // Moves an owned beast to position 1 or 2 and takes out the one that stood there.
    void place(std::uint32_t id, std::uint8_t position);
    // A point an hour, up to the capacity. A jump of the clock past the due time starts the hour anew.
    void growEnergy(std::int64_t now);
};

}  // namespace kavo
