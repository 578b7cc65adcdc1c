/*
 * Turns a ranking's reply into rows and works out what follows from a rank or the time: the reward
 * bracket, the place within it and the seconds left.
 */
#include "dragoncity/rank/DragonRanking.h"

#include <algorithm>

#include "core/data/tables/Levels.h"
#include "core/net/Packet.h"

namespace kavo {
namespace {

template <class Bracket>
const RankBracket* findBracket(const std::vector<Bracket>& table, std::uint32_t rank) {
    // Both bounds belong to the bracket: one from 4 to 10 holds rank 4 and rank 10. The result
    // points into the table, so it is not the caller's to free.
    const auto found = std::ranges::find_if(
        table, [rank](const RankBracket& row) { return row.lowestRank <= rank && rank <= row.highestRank; });
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

DragonRanking readDragonRanking(Packet& packet) {
    DragonRanking ranking;
    packet >> ranking.myValue >> ranking.myRank;
    // The entries carry no rank, so it is counted from their order, starting at 1.
    std::uint32_t rank = 0;
    ranking.players = packet.readList(packet.readU32(), [&rank](Packet& entry) {
        RoleRankInfo player;
        // The reads have to keep the order of the fields in the packet. The level is worked out
        // from the experience that is sent.
        entry >> player.value >> player.vip >> player.headIcon;
        player.level = ExpToLevel(entry.readU32());
        entry >> player.name;
        player.rank = ++rank;
        return player;
    });
    return ranking;
}

const RankBracket* getDgDayRankRewardInfoByRank(std::uint32_t rank) {
    return findBracket(g_dayrankrewardinfo, rank);
}

const RankBracket* getDgWeekRankRewardInfoByRank(std::uint32_t rank) {
    return findBracket(g_weekrankrewardinfo, rank);
}

const RankBracket* bracketOf(TypeDragonRank type, std::uint32_t rank) {
    return type == kDragonDayRank ? getDgDayRankRewardInfoByRank(rank) : getDgWeekRankRewardInfoByRank(rank);
}

// The rank has to lie in the bracket, or the unsigned difference wraps. In a bracket from 4 to 10,
// rank 6 has place 3.
std::uint32_t placeInBracket(const RankBracket& bracket, std::uint32_t rank) {
    return rank == 1 ? 0 : rank - bracket.lowestRank + 1;
}

std::uint32_t secondsUntilClose(TypeDragonRank type, const std::tm& localTime) {
    constexpr int kDay = 24 * 3600;
    const int restOfToday = kDay - 3600 * localTime.tm_hour - 60 * localTime.tm_min - localTime.tm_sec;
    // Sunday is 0 in tm_wday, and the remainder keeps it at 0 days instead of 7. On Wednesday at
    // 22:30 the day has 5400 seconds left and the week 5400 + 4 * 86400 = 351000.
    const int daysUntilSunday = (7 - localTime.tm_wday) % 7;
    return type == kDragonDayRank ? restOfToday : restOfToday + daysUntilSunday * kDay;
}

}  // namespace kavo
