/*
 * Derives the rivals, the dragon's flights and the burning land from the table of sites, the clock
 * and the account's saved DragonCity. No flight is scheduled or stored: summonAt picks the one
 * that matters now, summonedFace its direction, and burnedFace tells whether its fire has begun.
 * pushDragonState sends the result and remembers the burned direction, which
 * pushDragonStateIfBurnChanged later compares with a fresh one. Rivals are built anew on each
 * call, with saved defences laid over those that have been bombed.
 */
#include "server/dragon/DragonCity.h"

#include <algorithm>

#include "base/Clock.h"
#include "core/net/MessageIds.h"
#include "dragoncity/map/Territory.h"
#include "server/Account.h"
#include "server/Context.h"
#include "server/player/Money.h"

namespace kavo {

void describe(server::Archive& archive, DragonNode& node) {
    archive("area", node.area)("ring", node.ring)("slot", node.slot)("seat", node.subPosition)("leader", node.leader);
}

}  // namespace kavo

namespace kavo::server {
namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kFlightTime = kHour;
constexpr std::int64_t kFireTime = 2 * kHour;

// A rival's name is one of the first, and the house of its city.
constexpr std::array kFirstNames{"Aldo", "Brina", "Corvin", "Dara", "Edric", "Freya", "Garr", "Hilde"};
// Indexed by a site's place in kCitySites, so both must keep the same order. One name too many
// does not compile, but one too few leaves a null pointer that rivalsIn would append to a string.
constexpr std::array<const char*, kCitySites.size()> kHouses{
    "Dawn", "Reed",  "Dune",  "Frost", "Tide",  "Fern", "Flint", "Pine",  "Gull",  "Cliff", "Moss",
    "Vale", "Amber", "Thorn", "Wolf",  "Sleet", "Jade", "Ember", "Storm", "Raven", "Drake"};

// Takes the local time of day off the timestamp: at 15:30:20 that is 55820 seconds.
std::int64_t localMidnightBefore(std::int64_t now) {
    const std::tm local = wallclock::localTime(now);
    return now - local.tm_hour * kHour - local.tm_min * 60 - local.tm_sec;
}

}  // namespace

void describe(Archive& archive, DragonCity::Defence& defence) {
    archive("shields", defence.shields)("lowProtect", defence.lowProtect);
}

void describe(Archive& archive, DragonCity::Fight& fight) {
    archive("rival", fight.rival)("city", fight.cityTag)("won", fight.won)("time", fight.time);
}

void describe(Archive& archive, DragonCity::BombHit& hit) {
    archive("attacker", hit.attacker)("target", hit.target);
}

void describe(Archive& archive, DragonCity& city) {
    archive("position", city.position)("occupiedSince", city.occupiedSince);
    archive("coins", city.coins)("score", city.score)("earned", city.earned);
    archive("bombs", city.bombs)("secondItems", city.secondItems);
    archive("shieldOn", city.shieldOn)("lowProtect", city.lowProtect);
    archive("boxId", city.boxId)("boxesLeft", city.boxesLeft);
    archive("orderedFace", city.orderedFace)("orderedSummon", city.orderedSummon);
    archive("summonsOrdered", city.summonsOrdered);
    archive("rivalPage", city.rivalPage)("bombedRivals", city.bombedRivals);
    archive("fights", city.fights)("bombHits", city.bombHits);
}

DragonCity& dragonCityOf(Context& context) {
    return context.account.features.get<DragonCity>();
}

std::vector<DragonRival> rivalsIn(const DragonCity& city, CityId place) {
    const CitySite* site = findCitySite(createTag(place));
    if (!site) return {};
    std::vector<DragonRival> rivals;
    // The distance from the start of kCitySites is the site's index, which holds only because
    // findCitySite points into that array.
    const std::size_t house = site - kCitySites.data();
    const std::uint32_t seats = place.ring == kCentreRing ? 1 : kFirstNames.size();
    for (std::uint32_t seat = 0; seat < seats; ++seat) {
        // House 2 and seat 3 give first name 5, so "Freya Dune". Starting at the house's index
        // varies the leaders' names, and with no more seats than first names, no name repeats
        // within a city. Seats 0, 3 and 6 start with as many shields as the ring's number.
        DragonRival rival{.name = std::string(kFirstNames[(house + seat) % kFirstNames.size()]) + ' ' + kHouses[house],
                          .position = {place, seat, seat == 0},
                          .defence = {.shields = seat % 3 == 0 ? place.ring : 0}};
        // The saved defence replaces the starting one as a whole, even when it is down to zero. It
        // is keyed by the full name, so changing the name lists or the order of the houses would
        // detach the saved entries.
        if (const auto bombed = city.bombedRivals.find(rival.name); bombed != city.bombedRivals.end()) {
            rival.defence = bombed->second;
        }
        rivals.push_back(std::move(rival));
    }
    return rivals;
}

std::optional<DragonRival> findRival(const DragonCity& city, const std::string& name) {
    for (const CitySite& site : kCitySites) {
        for (const DragonRival& rival : rivalsIn(city, analyzeTag(site.tag))) {
            if (rival.name == name) return rival;
        }
    }
    return std::nullopt;
}

std::int64_t summonAt(std::int64_t now) {
    const std::int64_t midnight = localMidnightBefore(now);
    for (const int hour : {12, 19}) {
        const std::int64_t start = midnight + hour * kHour;
        // A flight counts until its fire is out. At 14:59 this still gives 12:00, at 15:00 it
        // gives 19:00, and from 22:00 on the loop finds nothing and the next day's noon is
        // returned.
        if (now < start + kFlightTime + kFireTime) return start;
    }
    return midnight + (24 + 12) * kHour;
}

std::uint32_t summonedFace(const DragonCity& city, std::int64_t summon) {
    // An order holds only for the flight it was given for; once summonAt moves on, it lapses
    // without being cleared.
    if (city.orderedSummon == summon) return city.orderedFace;
    // Seeding the dice with the flight's start gives the same direction on each call, so it need
    // not be saved.
    return kEast + Dice(static_cast<std::uint32_t>(summon)).below(kFaceCount);
}

std::uint32_t burnedFace(const DragonCity& city, std::int64_t now) {
    const std::int64_t summon = summonAt(now);
    // Within the hour of flight nothing burns yet. When the fire ends, summonAt already names a
    // later flight, so this returns to kNoFace without an end time of its own.
    return now >= summon + kFlightTime ? summonedFace(city, summon) : kNoFace;
}

void earnDragonPoints(DragonCity& city, std::uint32_t points) {
    earn(city.score, points);
    earn(city.earned, points);
}

void pushDragonState(Context& context) {
    DragonCity& city = dragonCityOf(context);
    const DragonNode& at = city.position;
    const std::uint32_t burned = burnedFace(city, context.now);
    // Remembered at every push, so that the check below stays quiet until the direction changes
    // again.
    city.toldBurnedFace = burned;
    Packet& state = context.push(msg::DragonState).writeU32(burned);
    state << at.ring << at.subPosition << at.area << at.slot << at.leader;
    // Once the flight has begun, its start lies in the past and the countdown stays at 0.
    state.writeU32(std::max<std::int64_t>(summonAt(context.now) - context.now, 0));
    state << city.coins << city.score << city.bombs << city.secondItems;
    state.writeU8(city.shieldOn).writeU32(city.lowProtect);
}

void pushDragonStateIfBurnChanged(Context& context) {
    const DragonCity& city = dragonCityOf(context);
    // An empty toldBurnedFace differs from every direction, kNoFace included, so a check before
    // the first push sends the state as well.
    if (burnedFace(city, context.now) != city.toldBurnedFace) pushDragonState(context);
}

}  // namespace kavo::server
