// A sweep (saodang, "SD") collects the rewards of several battles on one map without playing them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/net/Packet.h"

namespace kavo {

enum class SweepResult : std::uint8_t { Swept = 0, NoStamina = 1, BagFull = 3, NeedsThreeStars = 4 };

// What one pass brought. The text table says what the four values are.
struct SdStruct {
    std::uint32_t firstValue = 0;
    std::uint32_t secondValue = 0;
    std::uint32_t thirdValue = 0;
    std::vector<std::uint32_t> unitIds;
    std::vector<std::uint32_t> itemIds;  // rows of the equipment table
    std::vector<std::uint32_t> fragIds;
    std::vector<std::uint32_t> stoneIds;
    std::uint32_t lastValue = 0;
};

struct SweepReply {
    SweepResult result{};
    std::vector<SdStruct> passes;

    bool unitsWon() const;
    bool itemsWon() const;
};

Packet sweepRequest(std::uint32_t mapId, std::uint8_t passes);
SweepReply readSweepReply(Packet& packet);

}  // namespace kavo
