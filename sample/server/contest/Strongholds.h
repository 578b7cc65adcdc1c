// The cities of the stronghold contest. Made-up players hold two in three, until the player beats them.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "server/DailyCount.h"
#include "social/contest/BattleDetail.h"

namespace kavo::server {

struct Context;

struct Strongholds {
    static constexpr const char* kName = "strongholds";

    struct Holding {
        std::int64_t since = 0;
        std::uint32_t goldPaid = 0;
    };
    struct Note {
        std::string text;
        std::string time;
    };

    std::map<std::uint32_t, Holding> held;  // by city
    std::set<std::uint32_t> vacated;        // whose made-up holder has been beaten
    DailyCount duels;
    DailyCount duelsBought;
    std::vector<Note> notes;  // newest first
};

void describe(Archive& archive, Strongholds& strongholds);

std::set<std::uint32_t> cityIds(const Context& context);
BattleDetail cityState(Context& context, std::uint32_t cityId);
// 0 when the city may be attacked.
std::int32_t protectionSeconds(std::uint32_t cityId, std::int64_t now);

// Tells the player of the first main city, which is the only way to the contest's map.
void pushContestNotice(Context& context);

}  // namespace kavo::server
