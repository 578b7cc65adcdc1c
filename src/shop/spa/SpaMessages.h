// What the server tells about the spa ("wenquan", the hot spring). None of the requests has a payload.
#pragma once

#include <cstdint>
#include <optional>

namespace kavo {

class Packet;

inline constexpr std::uint8_t kHighestSpaLevel = 2;

enum class SpaBathResult : std::uint8_t { Bathed = 0, PeriodOver = 1, AlreadyBathed = 2 };

enum class SpaUpgradeResult : std::uint8_t {
    Upgraded = 0,
    HighestLevel = 1,
    NoCrystals = 2,
    NeedsVip5 = 3,
    NeedsVip8 = 4,
};

// 6/0.
struct SpaState {
    bool bathed = false;  // in the period that is open now
    std::uint8_t level = 0;
    bool open = false;
};

// 6/1.
struct SpaBathReply {
    SpaBathResult result{};
    std::uint32_t staminaAfter = 0;
    std::uint32_t staminaBefore = 0;
};

// 6/2. The level and the crystals come with every result.
struct SpaUpgradeReply {
    SpaUpgradeResult result{};
    std::uint8_t level = 0;
    std::uint32_t crystals = 0;
};

// 10/3: the server's time of day.
struct ServerClock {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Each is empty for a reply cut short. A state with a level above the highest, and a time of day that cannot be,
// are left out too.
std::optional<SpaState> readSpaState(Packet& packet);
std::optional<SpaBathReply> readSpaBathReply(Packet& packet);
std::optional<SpaUpgradeReply> readSpaUpgradeReply(Packet& packet);
std::optional<ServerClock> readServerClock(Packet& packet);

}  // namespace kavo
