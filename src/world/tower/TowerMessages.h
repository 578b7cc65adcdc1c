// The messages of the tower: its state, a reset, an automatic sweep and that sweep's early finish.
#pragma once

#include <cstdint>
#include <vector>

#include "core/net/Packet.h"
#include "world/tower/cengguan.h"

namespace kavo::Activity_Tower {

// What one swept stage brought.
struct tower_reward {
    struct unitreward {
        std::uint32_t unitId = 0;
        std::uint32_t value = 0;  // no screen shows it
    };

    std::uint32_t exp = 0;
    std::uint32_t gold = 0;
    std::uint32_t skillStones = 0;
    std::vector<unitreward> units;
    std::vector<std::uint32_t> equipmentIds;
    std::vector<std::uint32_t> fragmentIds;
};

struct Resets {
    std::uint8_t free = 0;
    std::uint8_t paid = 0;
    std::uint32_t price = 0;  // crystals
};

struct TowerState {
    std::uint32_t current = 0;  // the map id of the stage cleared last
    std::uint32_t best = 0;
    Resets resets;
    std::uint8_t freeSweeps = 0;
};

enum class ResetResult : std::uint8_t { Done = 0, Refused = 4 };

struct ResetReply {
    ResetResult result{};
    Resets resets;
    std::uint32_t crystals = 0;
};

enum class SweepResult : std::uint8_t { Done = 0, Refused = 1, NoCrystals = 2, OutOfStep = 3 };

struct SweepReply {
    SweepResult result{};
    std::uint32_t current = 0;
    std::uint8_t freeSweeps = 0;
    std::uint32_t crystals = 0;
    std::vector<tower_reward> rewards;
};

struct FinishReply {
    SweepResult result{};
    std::uint32_t crystals = 0;
};

// With nothing cleared, a position is that of stage 0 on the first floor.
TowerState readTowerState(Packet& packet);
ResetReply readResetReply(Packet& packet);
SweepReply readSweepReply(Packet& packet);
FinishReply readFinishReply(Packet& packet);

}  // namespace kavo::Activity_Tower
