// The dragon city as one account sees it. Its rivals are made up and stay where they are.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dragoncity/CityId.h"

namespace kavo::server {

class Archive;
struct Context;

struct DragonCity {
    static constexpr const char* kName = "dragonCity";

    // What bombs wear down, and what they build up.
    struct Defence {
        std::uint32_t shields = 0;
        std::uint32_t lowProtect = 0;
    };
    struct Fight {
        std::string rival;
        int cityTag = 0;
        bool won = false;
        std::int64_t time = 0;
    };
    struct BombHit {
        std::string attacker;
        std::string target;
    };

    DragonNode position;
    std::int64_t occupiedSince = 0;
    std::uint32_t coins = 30;
    std::uint32_t score = 0;   // the points left to spend
    std::uint32_t earned = 0;  // the points ever won, which the rankings go by
    std::uint32_t bombs = 3;
    std::uint32_t secondItems = 1;
    bool shieldOn = false;
    std::uint32_t lowProtect = 0;

    // The reward boxes of the last won fight.
    std::uint32_t boxId = 0;
    std::uint32_t boxesLeft = 0;

    // The player's last order to the dragon, and the `summonAt` that it was given for.
    std::uint32_t orderedFace = kNoFace;
    std::int64_t orderedSummon = 0;
    std::uint32_t summonsOrdered = 0;
    // The burned direction that the client was last told of, if it has been told; not saved, as every visit asks
    // for the state.
    std::optional<std::uint32_t> toldBurnedFace;

    std::uint32_t rivalPage = 0;
    std::map<std::string, Defence> bombedRivals;  // by name
    // Newest first; see `addToLog`.
    std::vector<Fight> fights;
    std::vector<BombHit> bombHits;
};

void describe(Archive& archive, DragonCity& city);
DragonCity& dragonCityOf(Context& context);

template <class Line>
void addToLog(std::vector<Line>& log, Line line) {
    constexpr std::size_t kLinesKept = 10;
    log.insert(log.begin(), std::move(line));
    if (log.size() > kLinesKept) log.pop_back();
}

struct DragonRival {
    std::string name;  // `strangerNamed` gives the rest
    DragonNode position;
    DragonCity::Defence defence;
};

// The leader first. The centre has nobody else, and what is no city has nobody.
std::vector<DragonRival> rivalsIn(const DragonCity& city, CityId place);
std::optional<DragonRival> findRival(const DragonCity& city, const std::string& name);

// The dragon flies at 12:00 and at 19:00 local time for an hour, and the land then burns for two more. This gives the
// start of the flight that is still to come, or whose fire still burns.
std::int64_t summonAt(std::int64_t now);
// Where that flight goes: the player's order, or else the whim of the centre's holder.
std::uint32_t summonedFace(const DragonCity& city, std::int64_t summon);
std::uint32_t burnedFace(const DragonCity& city, std::int64_t now);

void earnDragonPoints(DragonCity& city, std::uint32_t points);
// The reply to `msg::DragonState`, and the push after a change that the client would not ask about.
void pushDragonState(Context& context);
// The land starts and stops burning by the clock, with nobody asking; a client that has been told of the dragon city
// learns of it within a second, or with the next request that its dragon city makes.
void pushDragonStateIfBurnChanged(Context& context);

}  // namespace kavo::server
