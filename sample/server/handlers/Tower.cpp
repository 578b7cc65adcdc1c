// The tower: its rooms cost no stamina but are fought against the clock. After a reset, those that have ever been
// cleared can be swept.
#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/battle/BattleRules.h"
#include "server/battle/Spoils.h"
#include "server/player/Money.h"
#include "server/player/Pushes.h"

namespace kavo::server {
namespace {

// Runs the tower's state, resets and sweeps, and supplies the rules for its battles. Progress
// since the reset is kept in Tower::current, while the best room ever is read from the stars in
// mapStars, which a reset leaves alone; the gap between the two is what a sweep covers. onWon
// serves fought and swept rooms alike, so both advance the current room and earn the bonus for a
// floor.
enum Result : std::uint8_t { kDone = 0, kBagFull = 1, kNoCrystals = 2, kNothingToSweep = 3, kCannotReset = 4 };

// A room id holds the floor in the thousands and the room in the last three digits: 9'002'007 is
// room 7 of floor 2.
constexpr std::uint32_t kFirstRoom = 9'001'001;
constexpr std::uint32_t kLastRoom = 9'009'010;
constexpr std::uint32_t kRoomsPerFloor = 10;
constexpr std::int32_t kExtraActionPoints = 5;
constexpr std::uint32_t kSoulsPerFloor = 50;

// Each day's allowance, and the prices in crystals.
constexpr std::uint32_t kFreeResets = 1;
constexpr std::uint32_t kPaidResets = 2;
constexpr std::uint32_t kFreeSweeps = 1;
constexpr std::uint32_t kResetPrice = 50;
constexpr std::uint32_t kSweepPrice = 20;
constexpr std::uint32_t kFinishPrice = 10;

// Stops at 0 when more was used than allowed, where a plain unsigned subtraction would wrap round.
constexpr std::uint32_t leftOf(std::uint32_t allowance, std::uint32_t used) {
    return allowance - std::min(allowance, used);
}

struct Tower {
    static constexpr const char* kName = "tower";

    std::uint32_t freeResets(std::int64_t now) const { return leftOf(kFreeResets, resets.today(now)); }
    std::uint32_t paidResets(std::int64_t now) const {
        // What is left of both allowances, less the free part. With no reset used that is 3 - 1 =
        // 2, after one it is 2 - 0 = 2, and after three it is 0.
        return leftOf(kFreeResets + kPaidResets, resets.today(now)) - freeResets(now);
    }
    std::uint32_t freeSweeps(std::int64_t now) const { return leftOf(kFreeSweeps, sweeps.today(now)); }

    std::uint32_t current = 0;  // the room cleared last since the reset
    DailyCount resets;
    DailyCount sweeps;
};

void describe(Archive& archive, Tower& tower) {
    archive("current", tower.current)("resets", tower.resets)("sweeps", tower.sweeps);
}

// The last match wins, so the result is the highest room as long as mapStars runs in ascending
// order of ids. It is 0 if no room has stars.
std::uint32_t bestRoom(const Account& account) {
    std::uint32_t best = 0;
    for (const auto& [mapId, stars] : account.mapStars) {
        if (mapId >= kFirstRoom && mapId <= kLastRoom && stars != 0) best = mapId;
    }
    return best;
}

Admission admit(Context& context, std::uint32_t mapId, BattleTerms& terms) {
    // Assigns the terms as a whole, so fields not named here fall back to their defaults. The room
    // must have a row in the stage table.
    terms = {.extraActionPoints = kExtraActionPoints, .timeLimit = context.tables.stage(mapId)->battleTime};
    return Admission::Granted;
}

void onWon(Context& context, std::uint32_t mapId, Spoils& spoils) {
    context.account.features.get<Tower>().current = mapId;
    // The bonus comes with the last room of a floor.
    if (mapId % 1000 != kRoomsPerFloor) return;
    // For room 9'003'010 the divisions leave floor 3, which gives 150 souls.
    const std::uint32_t souls = mapId / 1000 % 1000 * kSoulsPerFloor;
    spoils.souls += souls;
    spoils.text = "Floor cleared! You have won " + std::to_string(souls) + " souls.";
}

void onState(Context& context, Packet&) {
    const Tower& tower = context.account.features.get<Tower>();
    Packet& reply = context.reply() << tower.current << bestRoom(context.account);
    reply.writeU8(tower.freeResets(context.now)).writeU8(tower.paidResets(context.now));
    reply.writeU8(tower.freeSweeps(context.now)) << kResetPrice;
}

void onReset(Context& context, Packet&) {
    Tower& tower = context.account.features.get<Tower>();
    const bool free = tower.freeResets(context.now) > 0;
    // Crystals are asked for only when the free reset is gone and a paid one is left.
    if (!free && (tower.paidResets(context.now) == 0 || !payCrystals(context.account, kResetPrice))) {
        context.reply() << kCannotReset;
        return;
    }
    // Counted before the reply is written, so that the numbers in it are those left after this
    // reset.
    tower.resets.add(context.now);
    tower.current = 0;
    Packet& reply = context.reply() << kDone;
    reply.writeU8(tower.freeResets(context.now)).writeU8(tower.paidResets(context.now));
    reply << kResetPrice << context.account.crystals;
}

// The checks that cost nothing come before the payment, so a refused sweep neither takes crystals
// nor uses up the day's allowance.
Result payForSweep(Context& context, Tower& tower) {
    Account& account = context.account;
    if (tower.current >= bestRoom(account)) return kNothingToSweep;
    if (account.units.size() >= account.soulCapacity) return kBagFull;
    if (tower.freeSweeps(context.now) == 0 && !payCrystals(account, kSweepPrice)) return kNoCrystals;
    tower.sweeps.add(context.now);
    return kDone;
}

void writeReward(Packet& reply, const Spoils& spoils) {
    reply << spoils.exp << spoils.gold << spoils.skillStones;
    writeUnitsWon(reply, spoils);
    reply.writeList<std::uint32_t>(spoils.weapons).writeList<std::uint32_t>(spoils.fragments);
}

void onSweep(Context& context, Packet&) {
    Tower& tower = context.account.features.get<Tower>();
    if (const Result refusal = payForSweep(context, tower); refusal != kDone) {
        context.reply() << refusal;
        return;
    }

    // The client takes the first reward for that of the room it starts from, if it starts from one.
    std::vector<Spoils> rewards(tower.current != 0 ? 1 : 0);
    const std::uint32_t best = bestRoom(context.account);
    for (const Mapdiaoluounit& room : context.tables.stages) {
        // From room 9'001'008 to a best of 9'002'002 this sweeps four rooms. onWon moves
        // tower.current during the loop, so the table must list the rooms in ascending order: a
        // lower one coming later would be skipped.
        if (room.mapId < kFirstRoom || room.mapId <= tower.current || room.mapId > best) continue;
        Spoils& spoils = rewards.emplace_back(rollSpoils(context, room));
        // Must come before grantSpoils, because it adds the souls of a finished floor to the
        // spoils.
        onWon(context, room.mapId, spoils);
        grantSpoils(context, spoils);
    }
    // By now tower.current is the last room swept.
    Packet& reply = context.reply() << kDone << tower.current;
    reply.writeU8(tower.freeSweeps(context.now)) << context.account.crystals;
    reply.writeList<std::uint32_t>(rewards, writeReward);
    // The client asks only for its war souls and its money.
    pushProfile(context);
    pushWeapons(context);
    pushFragments(context);
}

// Takes the price and changes nothing else: onSweep has already granted the rewards.
void onFinishSweep(Context& context, Packet&) {
    if (payCrystals(context.account, kFinishPrice)) {
        context.reply() << kDone << context.account.crystals;
    } else {
        context.reply() << kNoCrystals;
    }
}

const BattleRules kRules{kFirstRoom, kLastRoom, admit, onWon};

const Handlers kHandlers{
    {msg::TowerState, onState},
    {msg::ResetTower, onReset},
    {msg::SweepTower, onSweep},
    {msg::FinishTowerSweep, onFinishSweep},
};

}  // namespace
}  // namespace kavo::server
