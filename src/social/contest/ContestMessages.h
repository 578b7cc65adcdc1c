// The messages of the stronghold contest.
#pragma once

#include <string_view>
#include <vector>

#include "core/net/Packet.h"
#include "social/contest/BattleDetail.h"

namespace kavo {

enum class OccupyResult : std::uint8_t { Occupied = 0, Taken = 1, NoCrystals = 2, NeedsConfirmation = 3 };
enum class DuelResult : std::uint8_t { Fought = 0, CityChanged = 3, NoChances = 4, Protected = 5 };

struct ContestReply {
    std::uint32_t chances = 0;  // the duels left
    std::vector<BattleDetail> cities;
    std::vector<std::string> revengeList;
};

struct OccupyReply {
    std::uint32_t cityId = 0;
    OccupyResult result{};
};

ContestReply readContestReply(Packet& packet);

Packet occupyRequest(std::uint32_t cityId);
OccupyReply readOccupyReply(Packet& packet);

// The reply is a DuelResult and, for a duel that was fought, the fight in its open framing.
Packet duelRequest(std::uint32_t cityId, std::string_view holder);

Packet protectionRequest(std::uint32_t cityId);
std::int32_t readProtectionSeconds(Packet& packet);

}  // namespace kavo
