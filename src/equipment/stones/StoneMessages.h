// The requests and replies of the rune stones.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "equipment/stones/StoneInfo.h"

namespace kavo {

class Packet;

inline constexpr std::uint8_t kDivinationCards = 6;
// The position that `msg::JumpDivination` leads to.
inline constexpr std::uint8_t kDivinationJumpTarget = 4;

// The results of every rune-stone reply. What is lacking depends on the request: gold, crystals, chips or a slot.
enum StoneResult : std::uint8_t { kStoneDone = 0, kStoneLacking = 1, kStoneReplyCutShort = 0xFF };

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

Packet divineRequest();
Packet wearStoneRequest(std::uint32_t stoneId, std::uint8_t slot);
Packet exchangeChipsRequest(const fuwenshiinfo& row);
// One request for every hundred stones.
std::vector<Packet> feedStoneRequests(std::uint32_t targetId, const std::vector<std::uint32_t>& fedIds);

StoneInfo readStone(Packet& packet);
// None for a reply that ends before its list.
std::optional<StonesReply> readStonesReply(Packet& packet);
DivineReply readDivineReply(Packet& packet);
// `kStoneReplyCutShort` when a jump lacks the crystal total.
StoneResult readJumpResult(Packet& packet);
WearStoneReply readWearStoneReply(Packet& packet);

}  // namespace kavo
