// The tables of the dragon city: what each ring pays, its reward boxes, the point exchange and the rank rewards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kavo {

namespace dragon {

struct DragonData {
    std::uint32_t ring = 0;
    // What a won challenge gives, before the bonus.
    std::uint32_t winGiftA = 0;
    std::uint32_t winGiftB = 0;
    std::uint32_t winBonusPercent = 0;
    // What a city of the ring pays those who hold it, in the order of the text that shows it.
    std::uint32_t cityGold = 0;
    std::uint32_t cityCrystals = 0;
    std::uint32_t cityPoints = 0;
};

// One possible content of a reward box (baoxiang); the reply to opening a box carries the same record.
struct DgbaoxiangReward {
    std::uint32_t boxId = 0;
    std::uint32_t points = 0;
    std::uint32_t gold = 0;
    std::uint32_t crystals = 0;
    std::uint32_t weaponId = 0;
    std::uint32_t unitId = 0;
    std::uint32_t unitCount = 0;
    std::uint32_t reserved = 0;
};
static_assert(sizeof(DgbaoxiangReward) == 32);

struct DgScoreExchange {
    std::uint32_t id = 0;
    std::uint32_t kind = 0;
    std::uint32_t itemId = 0;
    std::uint32_t count = 0;
    std::uint32_t cost = 0;
    std::string title;
};

// The reward of the ranks from lowestRank to highestRank, both included.
struct DgDayRankReward {
    std::uint32_t lowestRank = 0;
    std::uint32_t highestRank = 0;
    std::uint32_t skillStones = 0;
    std::uint32_t gift = 0;
    std::uint32_t gold = 0;
    std::uint32_t crystals = 0;
};
static_assert(sizeof(DgDayRankReward) == 24);

struct DgWeekRankReward : DgDayRankReward {
    std::uint32_t reserved = 0;
};
static_assert(sizeof(DgWeekRankReward) == 28);

}  // namespace dragon

extern const std::vector<dragon::DragonData>& g_dragondatainfo;
extern const std::vector<dragon::DgbaoxiangReward>& g_baoxiangrewardinfo;
extern const std::vector<dragon::DgScoreExchange>& g_scoreexchangeinfo;
extern const std::vector<dragon::DgDayRankReward>& g_dayrankrewardinfo;
extern const std::vector<dragon::DgWeekRankReward>& g_weekrankrewardinfo;

const dragon::DragonData* getDgBonusInfobyLv(std::uint32_t ring);
// Replaces `rewards` with every row of that box, in table order.
void getDgbaoxiangByid(std::uint32_t boxId, std::vector<dragon::DgbaoxiangReward>& rewards);

}  // namespace kavo
