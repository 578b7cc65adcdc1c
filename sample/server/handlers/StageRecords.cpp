// The best players of a stage, who are made up.
#include <algorithm>
#include <array>

#include "core/data/tables/GameTables.h"
#include "server/Handlers.h"
#include "server/player/Strangers.h"

namespace kavo::server {
namespace {

// Answers a request for a stage's records from a fixed list of champions. onRecords looks the
// stage up and writes the count, then writeChampion adds one entry per champion, filled from the
// account strangerNamed gives for that name.
struct Champion {
    const char* name;
    std::uint8_t stars;
};

constexpr Champion kChampions[] = {{"Aurelia", 3}, {"Brannoc", 3}, {"Cressida", 2}};

void writeChampion(Packet& reply, const Account& player, std::uint8_t stars) {
    constexpr std::uint32_t kUnused = 0;
    reply << kUnused;
    reply.writeString(player.name) << player.vipLevel << player.exp << stars;
    // The entry has exactly kTeamSize units. Members are taken in the order of player.units, not
    // by team slot, and places left over go out as default units.
    std::array<ObjectUnitInfo, kTeamSize> team{};
    auto slot = team.begin();
    for (const ObjectUnitInfo& unit : player.units) {
        if (unit.inTeam() && slot != team.end()) *slot++ = unit;
    }
    for (const ObjectUnitInfo& unit : team) reply << unit;
}

void onRecords(Context& context, Packet& request) {
    const bool known = context.tables.stage(request.readU32()) != nullptr;
    Packet& reply = context.reply();
    // A stage the tables lack gets a bare count of 0.
    reply.writeU32(known ? std::size(kChampions) : 0);
    if (!known) return;
    for (const Champion& champion : kChampions) {
        writeChampion(reply, strangerNamed(champion.name, context.tables), champion.stars);
    }
}

const Handlers kHandlers{{msg::ClearRecords, onRecords}};

}  // namespace
}  // namespace kavo::server
