// One city of the stronghold contest. Each story chapter has a main city, and each of its stage groups a vassal city.
#pragma once

#include <cstdint>
#include <string>

namespace kavo {

inline constexpr std::uint32_t kMainCityCount = 9;
// How many of each kind a player may hold.
inline constexpr int kMainCityLimit = 2;
inline constexpr int kVassalCityLimit = 3;
// A city pays once for each of these periods that has begun.
inline constexpr std::uint32_t kIncomeSeconds = 600;

constexpr std::uint32_t mainCityId(std::uint32_t chapter) {
    return chapter * 10000;
}

// A vassal city has the id of its stage group.
constexpr bool isVassalCity(std::uint32_t cityId) {
    return cityId < mainCityId(1);
}

struct BattleDetail {
    bool isFree() const { return name.empty(); }
    std::uint32_t goldEarned() const { return isFree() ? 0 : money * (holdSeconds / kIncomeSeconds + 1); }
    // What anyone but the holder is shown.
    std::uint32_t goldSeenByOthers() const { return goldEarned() / 2; }

    std::uint32_t focusId = 0;
    std::string name;  // the holder's, as are the next two
    std::uint32_t headIcon = 0;
    std::uint32_t exp = 0;
    std::uint32_t money = 0;  // gold per period
    std::uint32_t holdSeconds = 0;
    std::uint32_t bp = 0;         // combat power
    std::uint32_t price = 0;      // in crystals, for a player who holds a city already
    std::uint32_t countdown = 0;  // until the city changes; a free city is being fought over meanwhile
};

}  // namespace kavo
