/*
 * Works out a contest city on demand from its id, the clock and the player's saved Strongholds.
 * Only the player's own holdings and the vacated cities are stored; income, price and made-up
 * holders follow from arithmetic on the id, so repeated calls agree. cityState brings these
 * together, and pushContestNotice sends part of its result for the first main city.
 */
#include "server/contest/Strongholds.h"

#include <algorithm>

#include "core/data/tables/GameTables.h"
#include "core/net/MessageIds.h"
#include "server/Context.h"
#include "server/player/Roster.h"
#include "server/player/Strangers.h"

namespace kavo::server {
namespace {

constexpr const char* kHolders[]{"Aldric",  "Brynn",  "Cassia", "Dorian",  "Elowen", "Fenrir", "Gwen",
                                 "Hadrian", "Isolde", "Jorvik", "Kestrel", "Lyra",   "Magnus"};

// The second division relies on main city ids being multiples of the first one's id.
std::uint32_t chapterOf(std::uint32_t cityId) {
    return isVassalCity(cityId) ? cityId / 100 : cityId / mainCityId(1);
}

// A small number that differs between neighbouring cities.
std::uint32_t numberOf(std::uint32_t cityId) {
    // If 304 is a vassal city, its chapter is 3 and its number 3 + 4 = 7. The remainders of this
    // number decide below who has a made-up holder and who is protected.
    return chapterOf(cityId) + cityId % 100;
}

void setHolder(BattleDetail& city, const Account& holder, std::int64_t seconds) {
    city.name = holder.name;
    city.headIcon = holder.headIcon;
    city.exp = holder.exp;
    city.bp = combatPower(holder);
    // A negative time becomes 0 here, since the cast to unsigned would turn it into a huge one.
    city.holdSeconds = static_cast<std::uint32_t>(std::max<std::int64_t>(seconds, 0));
}

}  // namespace

static void describe(Archive& archive, Strongholds::Note& note) {
    archive("text", note.text)("time", note.time);
}

static void describe(Archive& archive, Strongholds::Holding& holding) {
    archive("since", holding.since)("goldPaid", holding.goldPaid);
}

void describe(Archive& archive, Strongholds& strongholds) {
    archive("held", strongholds.held)("vacated", strongholds.vacated)("notes", strongholds.notes);
    archive("duels", strongholds.duels)("duelsBought", strongholds.duelsBought);
}

std::set<std::uint32_t> cityIds(const Context& context) {
    std::set<std::uint32_t> ids;
    for (const Mapdiaoluounit& stage : context.tables.stages) {
        // A map id of 3002 belongs to chapter 3. The main city is inserted again with each stage
        // of its chapter, and the set drops the repeats.
        const std::uint32_t chapter = stage.mapId / 1000;
        if (chapter >= 1 && chapter <= kMainCityCount) ids.insert({mainCityId(chapter), stage.groupId});
    }
    return ids;
}

BattleDetail cityState(Context& context, std::uint32_t cityId) {
    const Strongholds& strongholds = context.account.features.get<Strongholds>();
    const std::uint32_t number = numberOf(cityId);
    BattleDetail city;
    city.focusId = cityId;
    city.money = isVassalCity(cityId) ? 30 * chapterOf(cityId) + 10 * number : 200 * chapterOf(cityId);
    city.price = isVassalCity(cityId) ? 20 : 50;

    // The player's own holding is looked up first, so it counts even if the city is also in
    // vacated.
    if (const auto own = strongholds.held.find(cityId); own != strongholds.held.end()) {
        setHolder(city, context.account, context.now - own->second.since);
    } else if (number % 3 != 2 && !strongholds.vacated.contains(cityId)) {
        constexpr std::int64_t kLongestHold = 4 * 3600;
        // City 304 with number 7 passes the test, as 7 % 3 is 1, and 304 % 13 picks Fenrir. The
        // time held climbs with the clock and restarts from 0 every four hours, shifted by 1000
        // seconds for each step in number. A city with no holder keeps the defaults of
        // BattleDetail.
        setHolder(city, strangerNamed(kHolders[cityId % std::size(kHolders)], context.tables),
                  (context.now + number * 1000) % kLongestHold);
    }
    return city;
}

// Some cities are under protection for the first half of every hour.
std::int32_t protectionSeconds(std::uint32_t cityId, std::int64_t now) {
    // Ten minutes into the hour, a city numbered 8 has 1800 - 600 = 1200 seconds left. In the
    // second half the difference is negative and becomes 0.
    return numberOf(cityId) % 4 == 0 ? std::max(0, 1800 - static_cast<int>(now % 3600)) : 0;
}

void pushContestNotice(Context& context) {
    const BattleDetail city = cityState(context, mainCityId(1));
    context.push(msg::ContestNotice) << city.name << city.money << city.focusId;
}

}  // namespace kavo::server
