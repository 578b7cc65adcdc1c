// The dragon city's bombs and shield, and how long the player has held a place.
#include <algorithm>

#include "dragoncity/Reach.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/dragon/DragonCity.h"

namespace kavo::server {
namespace {

// Handles the bombs thrown at rivals and their log, the player's shield switch, and the time a
// place has been held. For a bomb, judgeBomb decides without changing anything, and onBomb then
// stores the rival's worn defence in the player's DragonCity and uses up one bomb.
enum Result { kDone = 0, kOutOfReach = 3, kNoBombs = 10, kBombedEnough = 11 };

constexpr std::uint32_t kBombDamage = 10;
constexpr std::uint32_t kMostDamage = 50;

void pushBombLog(Context& context) {
    context.push(msg::DragonBombLog)
        .writeList<std::uint32_t>(dragonCityOf(context).bombHits, [](Packet& out, const DragonCity::BombHit& hit) {
            out << hit.attacker << hit.target;
        });
}

void onBombLog(Context& context, Packet&) {
    pushBombLog(context);
}

// Having no bombs is reported ahead of a bad target. The rival must be known to exist before its
// position or defence is read.
Result judgeBomb(const DragonCity& city, const std::optional<DragonRival>& rival) {
    if (city.bombs == 0) return kNoBombs;
    if (!rival || !canReach(city.position, rival->position)) return kOutOfReach;
    // At 10 a bomb, a rival with 2 shields and lowProtect at 0 takes seven bombs: two for the
    // shields and five to reach 50. The eighth is refused.
    return rival->defence.lowProtect >= kMostDamage ? kBombedEnough : kDone;
}

// A bomb takes a shield away, or else wears the defence down.
void onBomb(Context& context, Packet& request) {
    DragonCity& city = dragonCityOf(context);
    const std::optional<DragonRival> rival = findRival(city, request.readString());
    const Result result = judgeBomb(city, rival);
    Packet& reply = context.reply().writeU8(result);
    // Past this point the rival is present and at least one bomb is left, since judgeBomb gives
    // kDone only then.
    if (result != kDone) return;

    // The defence is copied into the player's own record under the rival's name, and the reference
    // makes the changes below land there. The local rival keeps the old values, so the reply has
    // to read from defence.
    DragonCity::Defence& defence = city.bombedRivals[rival->name] = rival->defence;
    if (defence.shields > 0) {
        --defence.shields;
    } else {
        defence.lowProtect += kBombDamage;
    }
    --city.bombs;
    reply << rival->name << defence.shields << defence.lowProtect << city.bombs;
    addToLog(city.bombHits, {context.account.name, rival->name});
    pushBombLog(context);
}

void onShield(Context& context, Packet& request) {
    DragonCity& city = dragonCityOf(context);
    city.shieldOn = request.readBool();
    context.reply().writeU8(kDone).writeU8(city.shieldOn);
}

void onOccupyTime(Context& context, Packet&) {
    // A start later than now would give a negative time, which would turn into a huge number when
    // written unsigned; it is sent as 0 instead.
    const std::int64_t held = context.now - dragonCityOf(context).occupiedSince;
    context.reply().writeU8(kDone).writeU32(std::max<std::int64_t>(held, 0));
}

const Handlers kHandlers{
    {msg::DragonBombLog, onBombLog},
    {msg::DragonBomb, onBomb},
    {msg::DragonShield, onShield},
    {msg::DragonOccupyTime, onOccupyTime},
};

}  // namespace
}  // namespace kavo::server
