// The stronghold contest: occupying cities, their income, and the duels for them.
#include <algorithm>

#include "server/Handlers.h"
#include "server/battle/Duel.h"
#include "server/contest/Strongholds.h"
#include "server/player/Money.h"
#include "server/player/Pushes.h"
#include "server/player/Rewards.h"
#include "server/player/Strangers.h"

namespace kavo::server {
namespace {

// Lets the player occupy cities for their income and duel the holders of others. cityState gives
// the handlers the present picture of a city, while the account's Strongholds record keeps the
// player's side: holdings, vacated cities, duels and notes. A won duel only vacates a city, and
// taking it needs a separate occupy request. Income is worked out on demand by payIncome, which
// remembers for each holding what has been paid.
enum OccupyResult { kOccupied = 0, kTaken = 1, kNoCrystals = 2 };
enum DuelResult { kFought = 0, kCityChanged = 3, kNoChances = 4, kProtected = 5 };

constexpr std::uint32_t kDuelsPerDay = 10;
constexpr std::uint32_t kExtraDuelPrice = 20;
constexpr std::size_t kNotesKept = 20;

Strongholds& strongholdsOf(Context& context) {
    return context.account.features.get<Strongholds>();
}

std::uint32_t chancesLeft(Context& context) {
    const Strongholds& strongholds = strongholdsOf(context);
    // Bought duels raise today's allowance: with 2 bought and 9 fought, 10 + 2 - 9 = 3 are left.
    return kDuelsPerDay + strongholds.duelsBought.today(context.now) - strongholds.duels.today(context.now);
}

void pushNotes(Context& context) {
    context.push(msg::ContestNotes)
        .writeList<std::uint32_t>(strongholdsOf(context).notes, [](Packet& packet, const Strongholds::Note& note) {
            packet.writeString(note.text).writeString(note.time).writeU32(1);  // seen
        });
}

void addNote(Context& context, std::string text) {
    std::vector<Strongholds::Note>& notes = strongholdsOf(context).notes;
    // The newest note goes to the front, so the cut below drops the oldest.
    notes.insert(notes.begin(), {std::move(text), dateText(context.now)});
    // The minimum matters because resize alone would fill a short list with blank notes: 3 notes
    // stay 3, and 21 become 20.
    notes.resize(std::min(notes.size(), kNotesKept));
    pushNotes(context);
}

// Pays the difference between a holding's total so far and what it has already paid, so calling it
// again at once pays nothing.
void payIncome(Context& context) {
    const std::uint32_t before = context.account.gold;
    for (auto& [cityId, holding] : strongholdsOf(context).held) {
        // The total is kept from falling below the paid amount, since the unsigned subtraction
        // would wrap.
        const std::uint32_t earned = std::max(cityState(context, cityId).goldEarned(), holding.goldPaid);
        // exchange stores the new total and returns the old one: with 300 paid and 450 earned, 150
        // is added and 450 remembered.
        earn(context.account.gold, earned - std::exchange(holding.goldPaid, earned));
    }
    if (context.account.gold != before) pushMoney(context);
}

// A city beyond the limit of its kind takes the place of the one held longest.
void makeRoomFor(Strongholds& strongholds, std::uint32_t cityId) {
    // Sorted by the start of the holding, so the first entry is the oldest. A multimap, because
    // two cities may share a start time.
    std::multimap<std::int64_t, std::uint32_t> byAge;
    for (const auto& [id, holding] : strongholds.held) {
        if (isVassalCity(id) == isVassalCity(cityId)) byAge.emplace(holding.since, id);
    }
    const int limit = isVassalCity(cityId) ? kVassalCityLimit : kMainCityLimit;
    // Removes at most one holding, so it must run before each new one is added. The two kinds of
    // city have separate limits.
    if (std::ssize(byAge) >= limit) strongholds.held.erase(byAge.begin()->second);
}

void onState(Context& context, Packet&) {
    payIncome(context);
    Packet& reply = context.reply().writeU32(chancesLeft(context));
    reply.writeList<std::uint32_t>(cityIds(context), [&](Packet& packet, std::uint32_t id) {
        const BattleDetail city = cityState(context, id);
        packet << id << city.name << city.headIcon << city.exp << city.money << city.price << city.holdSeconds;
        packet << city.bp << city.countdown;
    });
    reply.writeU32(0);  // nobody attacks the player, so there is nobody to take revenge on
}

OccupyResult occupy(Context& context, std::uint32_t cityId) {
    Strongholds& strongholds = strongholdsOf(context);
    const BattleDetail city = cityState(context, cityId);
    if (!cityIds(context).contains(cityId) || !city.isFree()) return kTaken;
    // The first city is free of charge while the player holds none. Payment is the last check, so
    // a refused request costs nothing.
    if (!strongholds.held.empty() && !payCrystals(context.account, city.price)) return kNoCrystals;

    // Income has to be settled first, because makeRoomFor may erase a holding together with the
    // record of what it still owes.
    payIncome(context);
    makeRoomFor(strongholds, cityId);
    // The city has a holder again, so its vacated mark goes.
    strongholds.vacated.erase(cityId);
    strongholds.held[cityId] = {.since = context.now};
    addNote(context, "You occupied a city that yields " + std::to_string(city.money) + " gold every 10 minutes.");
    return kOccupied;
}

void onOccupy(Context& context, Packet& request) {
    const std::uint32_t cityId = request.readU32();
    const OccupyResult result = occupy(context, cityId);
    context.reply().writeU32(cityId).writeU8(result);
}

DuelResult admitDuel(Context& context, const BattleDetail& city, const std::string& holder) {
    // The request names the holder the player saw. If another has the city by now, or it is free
    // or the player's own, no duel is used up.
    if (city.isFree() || city.name != holder || strongholdsOf(context).held.contains(city.focusId)) return kCityChanged;
    if (chancesLeft(context) == 0) return kNoChances;
    return protectionSeconds(city.focusId, context.now) > 0 ? kProtected : kFought;
}

void onDuel(Context& context, Packet& request) {
    const BattleDetail city = cityState(context, request.readU32());
    const DuelResult result = admitDuel(context, city, request.readString());
    Packet& reply = context.reply().writeU8(result);
    if (result != kFought) return;

    // The duel is counted before the fight, so a defeat uses one as well.
    strongholdsOf(context).duels.add(context.now);
    const Duel duel =
        fightDuel(context.account, strangerNamed(city.name, context.tables), context.tables, context.random);
    writeOpenFight(reply, duel);
    if (!duel.won) {
        addNote(context, city.name + " beat off your attack.");
        return;
    }
    // Only marks the city as vacated; the player still has to occupy it.
    strongholdsOf(context).vacated.insert(city.focusId);
    // The city was read before it was vacated, so this is still the income of the beaten holder.
    earn(context.account.gold, city.goldEarned());
    pushMoney(context);
    addNote(context, "You defeated " + city.name + " and took " + std::to_string(city.goldEarned()) + " gold.");
}

void onProtection(Context& context, Packet& request) {
    const std::uint32_t cityId = request.readU32();
    context.reply() << cityId << protectionSeconds(cityId, context.now);
}

void onBuyChance(Context& context, Packet&) {
    const bool paid = payCrystals(context.account, kExtraDuelPrice);
    if (paid) strongholdsOf(context).duelsBought.add(context.now);
    // The flag is inverted: 0 means bought, 1 means too few crystals.
    context.reply().writeU8(!paid);
}

const Handlers kHandlers{
    {msg::ContestState, onState},         {msg::ContestOccupy, onOccupy},
    {msg::ContestDuel, onDuel},           {msg::ContestProtection, onProtection},
    {msg::ContestBuyChance, onBuyChance}, {msg::ContestNotes, [](Context& context, Packet&) { pushNotes(context); }},
};

}  // namespace
}  // namespace kavo::server
