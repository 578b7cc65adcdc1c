// The dragon city's day and week rankings: their reply, their reward brackets and when they close.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "core/data/tables/DragonTables.h"

namespace kavo {

class Packet;

enum TypeDragonRank { kDragonDayRank, kDragonWeekRank };

struct RoleRankInfo {
    std::string name;
    std::uint32_t headIcon = 0;
    std::uint32_t rank = 0;
    std::uint32_t level = 0;
    std::uint32_t vip = 0;
    std::uint32_t value = 0;
};

struct DragonRanking {
    std::uint32_t myValue = 0;
    std::uint32_t myRank = 0;
    std::vector<RoleRankInfo> players;  // best first
};

DragonRanking readDragonRanking(Packet& packet);

// The first bracket that contains the rank, or null. A week's bracket is a day's with a spare word.
using RankBracket = dragon::DgDayRankReward;
const RankBracket* getDgDayRankRewardInfoByRank(std::uint32_t rank);
const RankBracket* getDgWeekRankRewardInfoByRank(std::uint32_t rank);
const RankBracket* bracketOf(TypeDragonRank type, std::uint32_t rank);
// Counts from 1, except that the very first rank has place 0.
std::uint32_t placeInBracket(const RankBracket& bracket, std::uint32_t rank);

// A day closes at midnight, a week at the midnight that ends Sunday.
std::uint32_t secondsUntilClose(TypeDragonRank type, const std::tm& localTime);

}  // namespace kavo
