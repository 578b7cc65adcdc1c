// The arena's top ten and the race of the strongest. The rivals have both to themselves.
#include <algorithm>

#include "server/Handlers.h"
#include "server/events/EventWeek.h"
#include "server/player/Roster.h"
#include "server/player/Strangers.h"

namespace kavo::server {
namespace {

// Ranks the accounts that strangerNamed gives for the names in kRivals, for two boards. Both
// handlers sort them anew by combat power on each request and keep nothing between calls. The
// player's own account is never put among them. Each reply begins with the seconds until the event
// week ends, except that the arena puts the player's rank before them.
constexpr std::size_t kPodiumPlaces = 3;

std::vector<Account> rivalsByPower(const GameTables& tables) {
    std::vector<Account> rivals;
    for (const std::string_view name : kRivals) rivals.push_back(strangerNamed(std::string(name), tables));
    // Strongest first: both handlers take the position in this list as the place, so the order
    // must not change afterwards.
    std::ranges::sort(rivals, std::greater(), [](const Account& rival) { return combatPower(rival); });
    return rivals;
}

void onArenaRanking(Context& context, Packet&) {
    const std::int64_t secondsLeft = eventWeek(context).endsAt() - context.now;
    const std::vector<Account> rivals = rivalsByPower(context.tables);
    // One place behind the last rival, whatever the player's power: ten rivals give rank 11.
    const std::size_t ownRank = rivals.size() + 1;
    Packet& reply = context.reply().writeU32(ownRank).writeU32(secondsLeft).writeU32(rivals.size());
    for (const Account& rival : rivals) {
        reply.writeString(rival.name) << rival.headIcon << rival.vipLevel << rival.exp << combatPower(rival);
    }
}

void onStrongestRanking(Context& context, Packet&) {
    const std::int64_t secondsLeft = eventWeek(context).endsAt() - context.now;
    const std::vector<Account> rivals = rivalsByPower(context.tables);
    Packet& reply = context.reply().writeU32(secondsLeft).writeU32(kPodiumPlaces);
    for (std::size_t place = 0; place < kPodiumPlaces; ++place) {
        // Needs at least kPodiumPlaces names in kRivals, since the index is not checked here.
        const Account& rival = rivals[place];
        // The winner shows its first unit, the second place its second and the third its third. A
        // rival with too few units sends 0.
        reply.writeString(rival.name).writeU32(place < rival.units.size() ? rival.units[place].base.unitId : 0);
        reply.writeU32(rival.vipLevel) << rival.exp << combatPower(rival);
    }
}

const Handlers kHandlers{{msg::ArenaGiftRanking, onArenaRanking}, {msg::StrongestRanking, onStrongestRanking}};

}  // namespace
}  // namespace kavo::server
