// Starting a battle, and its three ends: the win, leaving, and leaving with what was collected.
#include <algorithm>

#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/battle/Deal.h"
#include "server/battle/Spoils.h"
#include "server/player/Money.h"
#include "server/player/Pushes.h"
#include "server/player/Stamina.h"

namespace kavo::server {
namespace {

// Takes an account through one battle at a time. onStart checks admission, spends stamina and
// stores the dealt prizes in Battle; the ends pay out from that record, so the client says which
// prizes it took but not what they are. onResult settles a running battle once and answers repeats
// from the stored result, onQuit drops the record, and onQuitPaying charges crystals to keep the
// loot. The running flag guards the payouts, so it must be cleared whenever a battle is settled.
enum Result : std::uint8_t { kDone = 0, kRefused = 1 };

constexpr std::uint8_t kMostStars = 3;
constexpr std::uint32_t kPriceOfKeepingLoot = 10;

// The latest battle. A won one is kept, so that a repeated report gets the same answer and nothing more.
struct Battle {
    static constexpr const char* kName = "battle";
    std::uint32_t mapId = 0;
    bool running = false;
    RoadPrizes prizes;
    // Stays 0 until the battle is won; onResult takes 0 to mean that there is no result to send.
    std::uint8_t stars = 0;
    Spoils spoils;
};

void describe(Archive& archive, Battle& battle) {
    archive("mapId", battle.mapId)("running", battle.running)("prizes", battle.prizes);
    archive("stars", battle.stars)("spoils", battle.spoils);
}

// Stamina is spent last, so a refusal for a full bag or by the map's rules costs none. The rules
// run before it because they may change the price in terms.
Admission admit(Context& context, const Mapdiaoluounit& stage, BattleTerms& terms) {
    Account& account = context.account;
    if (account.units.size() >= account.soulCapacity) return Admission::BagFull;
    const Admission answer = BattleRules::admit(context, stage.mapId, terms);
    if (answer != Admission::Granted) return answer;
    return spendStamina(account, terms.stamina, context.now) ? Admission::Granted : Admission::NoStamina;
}

void onStart(Context& context, Packet& request) {
    const Mapdiaoluounit* stage = context.tables.stage(request.readU32());
    // The stage's stamina is just the starting value; a cooperation run sets it to 0.
    BattleTerms terms{.stamina = stage ? stage->stamina : 0};
    const Admission answer = stage ? admit(context, *stage, terms) : Admission::NotOpen;
    Packet& reply = context.reply() << answer;
    if (answer != Admission::Granted) return;
    // Replaces the whole record, which also clears the stars and spoils of the battle before.
    // dealBattle writes to the same reply, so the answer has to be in it already.
    context.account.features.get<Battle>() = {stage->mapId, true, dealBattle(context, *stage, terms, reply)};
}

// The battle screen has counted the gold already, so it goes straight to the account.
void collect(Account& account, const Prize& prize, Spoils& spoils) {
    earn(account.gold, prize.gold);
    switch (prize.loot.kind) {
        case LootKind::Gold: earn(account.gold, prize.loot.value); break;
        // Units, weapons and skill stones are only gathered here; grantSpoils hands them over
        // later.
        case LootKind::Unit: spoils.units.push_back(prize.loot.value); break;
        case LootKind::Equipment: spoils.weapons.push_back(prize.loot.value); break;
        case LootKind::SkillStone: earn(spoils.skillStones, prize.loot.value); break;
        default: break;
    }
}

void collectTaken(Account& account, Packet& request, const RoadPrizes& prizes, Spoils& spoils) {
    // The request holds one list of flags for each of these, in this order, each after its length.
    for (const std::vector<Prize>* list : {&prizes.enemies, &prizes.chests, &prizes.tiles}) {
        const std::vector<std::uint8_t> taken = request.readList<std::uint8_t>(request.readU32());
        // The shorter length rules: surplus flags are ignored, and prizes without a flag count as
        // not taken.
        for (std::size_t i = 0; i < std::min(taken.size(), list->size()); ++i) {
            if (taken[i]) collect(account, (*list)[i], spoils);
        }
    }
}

void win(Context& context, Battle& battle, const Mapdiaoluounit& stage, Packet& request) {
    Account& account = context.account;
    request.skip(2 * sizeof(std::uint32_t));  // the life and the action points left
    // A won battle has at least one star, since 0 would read as no win: a report of 0 becomes 1,
    // and 7 becomes 3.
    battle.stars = std::clamp<std::uint8_t>(request.readU8(), 1, kMostStars);
    // From here on a repeated report can't pay again.
    battle.running = false;
    // This assignment replaces the spoils, so it has to come before collectTaken adds to them.
    battle.spoils = rollSpoils(context, stage);
    collectTaken(account, request, battle.prizes, battle.spoils);
    earn(account.gold, battle.prizes.bossGold);
    // The map's rules may add to the spoils, so they run before grantSpoils.
    BattleRules::reportWin(context, stage.mapId, battle.spoils);

    // A first win creates the entry with 0 stars.
    std::uint8_t& best = account.mapStars[stage.mapId];
    // Crystals are paid once, when three stars are first reached: going from 2 to 3 pays, 3 to 3
    // does not. The old best must be compared before it is raised.
    if (best < kMostStars && battle.stars == kMostStars) battle.spoils.crystals = stage.crystals;
    best = std::max(best, battle.stars);
    grantSpoils(context, battle.spoils);
}

// The order of the writes is the message layout, so the blank and zero fields have to keep their
// places.
void writeResult(Packet& reply, const Battle& battle) {
    constexpr std::array<std::uint32_t, 4> kBlankCells{};
    constexpr std::uint32_t kNone = 0;
    const Spoils& spoils = battle.spoils;
    reply << kDone << battle.stars << spoils.exp;
    for (std::uint32_t slot = 0; slot < kTeamSize; ++slot) reply << spoils.heroExp;
    reply << spoils.gold;
    writeUnitsWon(reply, spoils);
    reply << kBlankCells;
    reply.writeList<std::uint32_t>(spoils.weapons) << spoils.skillStones << spoils.crystals << kNone;
    reply.writeList<std::uint32_t>(spoils.fragments) << spoils.text;
    reply.writeList<std::uint32_t>(spoils.stones) << spoils.souls;
    reply.writeList<std::uint32_t>(spoils.items);
}

// The client holds its result back until it has this.
void pushWeaponsGained(Context& context, const std::vector<std::uint32_t>& cellIds) {
    context.push(msg::WeaponsGained).writeList<std::uint32_t>(cellIds, [](Packet& out, std::uint32_t cellId) {
        out.writeU32(cellId).writeU32(1);
    });
}

void onResult(Context& context, Packet& request) {
    Battle& battle = context.account.features.get<Battle>();
    const Mapdiaoluounit* stage = context.tables.stage(battle.mapId);
    // The request's body is read only for a running battle; a repeat is answered from the record
    // alone.
    if (stage && battle.running) win(context, battle, *stage, request);
    if (battle.stars == 0) {
        context.reply() << kRefused;
        return;
    }
    writeResult(context.reply(), battle);
    if (!battle.spoils.weapons.empty()) pushWeaponsGained(context, battle.spoils.weapons);
    // The client fetches its other lists when it is back in the main state.
    if (!battle.spoils.items.empty()) pushItemBag(context);
}

void onQuit(Context& context, Packet&) {
    context.account.features.get<Battle>() = {};
    context.reply();
}

void onQuitPaying(Context& context, Packet& request) {
    Battle& battle = context.account.features.get<Battle>();
    // Without a running battle nothing is charged, and the answer is still kDone with empty
    // spoils.
    if (battle.running && !payCrystals(context.account, kPriceOfKeepingLoot)) {
        context.reply() << kRefused;
        return;
    }
    Spoils kept;
    // Covers just the flagged prizes; the boss's gold, the rolled spoils and the stars belong to a
    // win.
    if (battle.running) collectTaken(context.account, request, battle.prizes, kept);
    grantSpoils(context, kept);
    // Clearing the record keeps a second request from paying out the same loot.
    battle = {};
    context.reply() << kDone;
}

const Handlers kHandlers{
    {msg::BattleStart, onStart},
    {msg::BattleResult, onResult},
    {msg::QuitBattle, onQuit},
    {msg::QuitBattlePaying, onQuitPaying},
};

}  // namespace
}  // namespace kavo::server
