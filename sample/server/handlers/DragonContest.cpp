// The dragon city's contest: the player's state, the rivals of a city, and the challenge that wins their place.
#include <algorithm>

#include "core/data/tables/FindRow.h"
#include "core/data/tables/GameTables.h"
#include "dragoncity/Reach.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/battle/Duel.h"
#include "server/dragon/DragonCity.h"
#include "server/player/DailyTasks.h"
#include "server/player/Money.h"
#include "server/player/Pushes.h"
#include "server/player/Roster.h"
#include "server/player/Stamina.h"
#include "server/player/Strangers.h"

namespace kavo::server {
namespace {

// Answers for the player's state in the dragon city, the rivals of one city, and a challenge to
// one of them. A challenge finds the rival by name, checks that the place can be reached and is
// not burned, takes the stamina and then fights. A win hands over to takePlace, which moves the
// player there and sets up the boxes that are opened later. All of this reads and changes the one
// DragonCity of the player.
enum Result { kDone = 0, kOutOfReach = 3, kNoStamina = 4 };

constexpr std::size_t kRivalsShown = 4;
constexpr std::uint32_t kChallengeStamina = 5;
constexpr std::uint32_t kBoxesPerWin = 2;

void onState(Context& context, Packet&) {
    pushDragonState(context);
}

// The leader is always shown; the others take turns from one request to the next.
void onRivals(Context& context, Packet& request) {
    pushDragonStateIfBurnChanged(context);
    DragonCity& city = dragonCityOf(context);
    CityId place;
    request >> place.ring >> place.area >> place.slot;
    std::vector<DragonRival> rivals = rivalsIn(city, place);
    // Beyond this check there are at least four rivals besides the leader, so the remainder below
    // never divides by zero.
    if (rivals.size() > kRivalsShown) {
        // Each request moves on by three among the rivals behind the leader, wrapping round. With
        // 8 rivals the requests skip 0, 3, 6 and then 9 % 7 = 2. The page is kept per player, not
        // per place, so asking about another city moves it on too.
        const std::size_t skipped = city.rivalPage++ * (kRivalsShown - 1) % (rivals.size() - 1);
        // Starting one past the front keeps the leader in place. With L a b c d e f g and 3
        // skipped, the list becomes L d e f g a b c and is then cut to L d e f.
        std::rotate(rivals.begin() + 1, rivals.begin() + 1 + skipped, rivals.end());
        rivals.resize(kRivalsShown);
    }
    context.reply().writeU32(0).writeList<std::uint32_t>(rivals, [&](Packet& out, const DragonRival& rival) {
        const Account player = strangerNamed(rival.name, context.tables);
        const DragonNode& at = rival.position;
        out.writeString(rival.name).writeU32(player.headIcon).writeU32(player.vipLevel);
        out << player.exp << combatPower(player) << at.ring << at.subPosition << at.area << at.slot << at.leader;
        out << rival.defence.shields << rival.defence.lowProtect;
    });
}

void takePlace(Context& context, const DragonNode& place) {
    DragonCity& city = dragonCityOf(context);
    city.position = place;
    city.occupiedSince = context.now;
    // The ring goes in the tens and the leader mark in the units, so ring 2 with a leader mark of
    // 1 gives 21. The reward rows of a box are looked up by this number.
    city.boxId = place.ring * 10 + place.leader;
    // The count is set, not added to, so boxes left over from an earlier win are replaced.
    city.boxesLeft = kBoxesPerWin;
    // A ring without a row in the table brings no points or gold, but the place is still taken.
    if (const auto* ring = findRow(context.tables.dragonRings, &dragon::DragonData::ring, place.ring)) {
        const std::uint32_t percent = 100 + ring->winBonusPercent;
        // Multiplying before dividing keeps the bonus in whole numbers: a gift of 50 with a bonus
        // of 20 gives 50 * 120 / 100 = 60. Any remainder is dropped.
        earnDragonPoints(city, ring->winGiftA * percent / 100);
        earn(context.account.gold, ring->winGiftB * percent / 100);
    }
    pushMoney(context);
}

void onChallenge(Context& context, Packet& request) {
    DragonCity& city = dragonCityOf(context);
    // The name that follows the position is enough to know the rival by.
    const std::optional<DragonRival> rival = findRival(city, request.skip(5 * sizeof(std::uint32_t)).readString());
    Packet& reply = context.reply();
    if (!rival || !canReach(city.position, rival->position) ||
        isBurned(rival->position, burnedFace(city, context.now))) {
        reply.writeU8(kOutOfReach);
        return;
    }
    // This comes after the other checks because the call itself takes the stamina: a rival out of
    // reach costs nothing, while a lost fight still costs the full amount.
    if (!spendStamina(context.account, kChallengeStamina, context.now)) {
        reply.writeU8(kNoStamina);
        return;
    }
    const Duel duel =
        fightDuel(context.account, strangerNamed(rival->name, context.tables), context.tables, context.random);
    writeCountedFight(reply.writeU8(kDone), duel);
    addToLog(city.fights, {rival->name, createTag(rival->position), duel.won, context.now});
    if (duel.won) takePlace(context, rival->position);
    // The task counts fights, not wins, so a defeat moves it on as well.
    countTask(context, Task::DragonFight);
    pushStamina(context);
}

const Handlers kHandlers{
    {msg::DragonState, onState},
    {msg::DragonEnemies, onRivals},
    {msg::DragonChallenge, onChallenge},
};

}  // namespace
}  // namespace kavo::server
