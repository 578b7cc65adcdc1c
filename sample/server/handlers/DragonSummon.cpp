// The dragon's summon: who holds it, its ranking, and the order of a player who holds the centre.
#include <algorithm>

#include "dragoncity/DragonRecords.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/dragon/DragonCity.h"
#include "server/player/Money.h"

namespace kavo::server {
namespace {

// Tells who holds the summon, ranks the summoners, and takes the order of a player in the centre
// ring. The value of summonAt for the current time identifies a summon: an order stores it, and
// hasOrdered compares it with the present one, so an old order lapses without being reset.
// Separately, kFire pushes the state when the burned face changes.
enum Result { kDone = 0, kRefused = 7, kNoCoins = 8 };

constexpr std::uint32_t kOrderCost = 10;
// The points that a summon earns.
constexpr std::uint32_t kBonus = 200;

std::string leaderOf(const DragonCity& city, CityId place) {
    // Callers must name a place that has rivals, as front() needs at least one.
    return rivalsIn(city, place).front().name;
}

bool hasOrdered(Context& context) {
    return dragonCityOf(context).orderedSummon == summonAt(context.now);
}

bool mayOrder(Context& context) {
    // An order needs the centre ring, a moment strictly before the summon, and no earlier order
    // for the same summon.
    return dragonCityOf(context).position.ring == kCentreRing && context.now < summonAt(context.now) &&
           !hasOrdered(context);
}

std::string summoner(Context& context) {
    // Without an order of the player's own, the summon is credited to the leader of the centre.
    return hasOrdered(context) ? context.account.name : leaderOf(dragonCityOf(context), {.ring = kCentreRing});
}

void onRanking(Context& context, Packet&) {
    pushDragonStateIfBurnChanged(context);
    const DragonCity& city = dragonCityOf(context);
    // The centre's leader starts the list at 12 * 200 = 2400, and each border leader stands 400
    // below the row before: 2000, 1600, 1200 and 800. The loop reads the last row, so the player
    // may be added only after it.
    std::vector<qiShiBang> ranking{{leaderOf(city, {.ring = kCentreRing}), 12 * kBonus}};
    for (const std::uint32_t area : {12, 23, 34, 14}) {
        ranking.push_back({leaderOf(city, {area, kBorderRing}), ranking.back().value - 2 * kBonus});
    }
    if (city.summonsOrdered > 0) ranking.push_back({context.account.name, city.summonsOrdered * kBonus});
    // The sort is stable, so on equal values the player, added last, stays behind the leader: 12
    // orders make 2400 and rank second.
    std::ranges::stable_sort(ranking, std::greater(), &qiShiBang::value);
    context.reply().writeList<std::uint32_t>(
        ranking, [](Packet& out, const qiShiBang& line) { out << line.name << line.value; });
}

void onCurrentSummoner(Context& context, Packet&) {
    // While the player may still order, the reply carries kNoFace and names no leader.
    if (mayOrder(context)) {
        context.reply().writeString("").writeU8(kNoFace);
        return;
    }
    context.reply().writeString(summoner(context)).writeU8(summonedFace(dragonCityOf(context), summonAt(context.now)));
}

void onLastSummon(Context& context, Packet&) {
    context.reply().writeString(summoner(context)).writeU32(kBonus);
}

void onOrder(Context& context, Packet& request) {
    DragonCity& city = dragonCityOf(context);
    const std::uint32_t face = request.readU8();
    // Refusing comes before paying, so an invalid face or an order out of turn costs no coins.
    if (!isFace(face) || !mayOrder(context)) {
        context.reply().writeU8(kRefused);
        return;
    }
    if (!pay(city.coins, kOrderCost)) {
        context.reply().writeU8(kNoCoins);
        return;
    }
    city.orderedFace = face;
    // Storing the time of this summon makes mayOrder refuse a second order until summonAt gives
    // another time.
    city.orderedSummon = summonAt(context.now);
    // The ranking multiplies this count by the bonus, so three orders show as 600.
    ++city.summonsOrdered;
    earnDragonPoints(city, kBonus);
    context.reply().writeU8(kDone);
    // The push comes after the changes above, so that the state sent already includes the order.
    pushDragonState(context);
}

// The fire falls and goes out by the clock, and a client in the dragon city hears of it at once.
void tellOfTheFire(Context& context) {
    if (dragonCityOf(context).toldBurnedFace) pushDragonStateIfBurnChanged(context);
}

const Pusher kFire{1, tellOfTheFire};

const Handlers kHandlers{
    {msg::DragonSummonRanking, onRanking},
    {msg::DragonCurrentSummoner, onCurrentSummoner},
    {msg::DragonLastSummon, onLastSummon},
    {msg::DragonSummonAttack, onOrder},
};

}  // namespace
}  // namespace kavo::server
