/*
 * Works out from the server's city records and the player's progress which cities are open and
 * which are held. Ids carry the chapter: a map id divided by 1000 gives it, and so does a vassal
 * city's id divided by 100. vassalList sorts what openVassals gathers, and holdings are counted
 * anew at each call, so they follow any change of cities.
 */
#include "social/contest/Contest.h"

#include <algorithm>

#include "core/data/CMyInfo.h"
#include "core/data/tables/FindRow.h"
#include "core/data/tables/MapTables.h"

namespace kavo {
namespace {

constexpr std::uint32_t kMapsPerChapter = 1000;
constexpr std::uint32_t kGroupsPerChapter = 100;

// The contest ends with the ninth chapter.
std::uint32_t furthestContestMap() {
    return g_pMyInfo->newestMapId > 10000 ? 9030 : g_pMyInfo->newestMapId;
}

bool hasStars(std::uint32_t mapId) {
    return g_pMyInfo->GetStarByMapid(mapId) != 0;
}

}  // namespace

std::string cityName(std::uint32_t cityId) {
    if (isVassalCity(cityId)) return GetMapNameByMapid(cityId);
    const Mapdiaoluounit* firstStage = GetFocusidbyDituid(cityId / 10 + 1);
    return firstStage ? firstStage->firstName : "";
}

// The holder is told by name; a free city is ruled out first.
bool isOwnCity(const BattleDetail& city) {
    return !city.isFree() && city.name == g_pMyInfo->name;
}

std::uint32_t unlockedChapters() {
    const std::uint32_t map = furthestContestMap();
    const std::uint32_t chapter = map / kMapsPerChapter;
    const bool finished = GetIsGuandiByMapid(map) == 1 && hasStars(map);
    // Map 3012 opens 2 chapters, or 3 if it counts as finished. The test for chapter 0 keeps the
    // unsigned subtraction from wrapping round.
    return finished || chapter == 0 ? chapter : chapter - 1;
}

BattleDetail Contest::getBattleDetailbyFocus(std::uint32_t cityId) const {
    const BattleDetail* city = findRow(cities, &BattleDetail::focusId, cityId);
    return city ? *city : BattleDetail{};
}

BattleDetail Contest::cityOrFree(std::uint32_t cityId) const {
    BattleDetail city = getBattleDetailbyFocus(cityId);
    // Set for a city without a record too, so that a later request names the right city.
    city.focusId = cityId;
    return city;
}

Holdings Contest::holdings(bool vassal) const {
    Holdings held;
    for (const BattleDetail& city : cities) {
        if (!isOwnCity(city) || isVassalCity(city.focusId) != vassal) continue;
        ++held.count;
        held.longestSeconds = std::max(held.longestSeconds, city.holdSeconds);
    }
    return held;
}

std::vector<BattleDetail> Contest::openVassals() const {
    const std::uint32_t map = furthestContestMap();
    std::vector<BattleDetail> open;
    // Earlier chapters contribute only the cities that the server has named.
    for (std::uint32_t chapter = 1; chapter < map / kMapsPerChapter; ++chapter) {
        const std::uint32_t groups = GetMaxFocusidByAreaid(chapter) % kGroupsPerChapter;
        for (std::uint32_t number = 1; number <= groups; ++number) {
            const BattleDetail* city = findRow(cities, &BattleDetail::focusId, chapter * kGroupsPerChapter + number);
            if (city) open.push_back(*city);
        }
    }

    const std::uint32_t group = GetFocusidBymapid(map);
    // In the current chapter the cities before the player's group are listed even without a
    // record: group 304 gives 301, 302 and 303, and group 0 gives none.
    for (std::uint32_t id = group - group % kGroupsPerChapter + 1; id < group; ++id) open.push_back(cityOrFree(id));
    if (group != 0 && GetMaxMapidbyMapid(map) == g_pMyInfo->newestMapId && hasStars(map)) {
        open.push_back(cityOrFree(group));
    }
    return open;
}

std::vector<BattleDetail> Contest::vassalList(VassalOrder order) const {
    std::vector<BattleDetail> list = openVassals();
    switch (order) {
        case VassalOrder::ById: std::ranges::stable_sort(list, {}, &BattleDetail::focusId); break;
        case VassalOrder::ByGold: std::ranges::stable_sort(list, std::greater(), &BattleDetail::money); break;
        case VassalOrder::ByPower: std::ranges::stable_sort(list, {}, &BattleDetail::bp); break;
    }
    // Being stable, the split keeps the chosen order within the player's cities and within the
    // rest.
    std::stable_partition(list.begin(), list.end(), isOwnCity);
    return list;
}

int Contest::countDown() {
    int ended = 0;
    for (BattleDetail& city : cities) {
        // A countdown of 0 is left alone, and the step from 1 to 0 counts as ended, so each end is
        // reported once.
        if (city.countdown != 0 && --city.countdown == 0) ++ended;
    }
    return ended;
}

}  // namespace kavo
