// The replies about the player's war souls that change the player model. Fields after a result are set only for 0.
#pragma once

#include <cstdint>
#include <vector>

#include "core/data/CMyInfo.h"

namespace kavo {

class Packet;

struct UnitListChunk {
    static constexpr std::size_t kFullSize = 100;

    bool first = false;
    bool last = false;
    std::vector<ObjectUnitInfo> units;
};

struct TeamsReply {
    std::uint8_t currentTeam = 0;  // as sent
    decltype(CMyInfo::teams) teams{};
    std::vector<std::uint32_t> currentMembers;  // those of the current team, in the order of the records
};

struct LineupReply {
    std::uint8_t result = 0;
    std::uint32_t uid = 0;
    std::uint8_t slot = 0;  // 0 takes the war soul out of the team
};

struct SummonReply {
    enum Result : std::uint8_t { kSummoned = 0, kNoCrystals = 3, kNoTickets = 7, kAltarClosed = 9 };

    std::uint8_t altar = 0;
    std::uint8_t paid = 0;  // 1 paid in crystals, 0 free
    std::uint8_t result = 0;
    // The reply ends before its hero is whole, so whatever its code says there is no hero to take.
    bool cutShort = false;
    ObjectUnitInfo unit;
    std::uint32_t crystals = 0;
    std::uint32_t summonTickets = 0;
};

struct LevelUpReply {
    enum Result : std::uint8_t { kDone = 0, kNoUnit = 1, kNoMoney = 3, kFailed = 6, kAtLevelCap = 8 };

    std::uint32_t uid = 0;
    bool paidInCrystals = false;
    std::uint8_t result = 0;
    std::uint32_t gold = 0;
};

Packet unitUpdateRequest(std::uint32_t uid);

UnitListChunk readUnitListChunk(Packet& packet);
// Leaves out a record whose team or slot does not exist.
TeamsReply readTeamsReply(Packet& packet);
LineupReply readLineupReply(Packet& packet);
SummonReply readSummonReply(Packet& packet);
LevelUpReply readLevelUpReply(Packet& packet);
// Also works out the distance.
FragInfo readFragment(Packet& packet);

}  // namespace kavo
