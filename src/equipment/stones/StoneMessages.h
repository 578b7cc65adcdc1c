// The rune-stone replies that change the player model.
#pragma once

#include <cstdint>
#include <vector>

#include "equipment/stones/StoneInfo.h"

namespace kavo {

class Packet;

// The position that `msg::JumpDivination` leads to.
inline constexpr std::uint8_t kDivinationJumpTarget = 4;

struct StonesReply {
    std::uint32_t chips = 0;
    std::uint8_t freeDivinations = 0;
    std::vector<StoneInfo> stones;  // without the chips
};

struct DivineReply {
    std::uint8_t result = 0;  // the rest is set only for 0
    std::uint8_t position = 0;
    StoneInfo stone;
    std::uint32_t gold = 0;
};

struct WearStoneReply {
    std::uint32_t stoneId = 0;
    std::uint8_t slot = 0;
    std::uint8_t result = 0;
};

StoneInfo readStone(Packet& packet);
StonesReply readStonesReply(Packet& packet);
DivineReply readDivineReply(Packet& packet);
WearStoneReply readWearStoneReply(Packet& packet);

}  // namespace kavo
