// The world boss. Every account has one of its own, which is always open except for a short rest after its death.
// Made-up rivals wear it down while the player fights, and leave the last blow to the player.
#include <algorithm>
#include <numeric>

#include "base/Clock.h"
#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/DailyTasks.h"
#include "server/player/Money.h"
#include "server/player/Rewards.h"
#include "server/player/Roster.h"

namespace kavo::server {
namespace {

// Runs a boss fight whose whole state sits in one Boss kept with the account, which the request
// handlers and the periodic tick both change. A request for information raises a boss that is due,
// attacks lower its life, and the blow that empties it starts the rest, sends the mail and marks a
// result as due. The tick then sends that result, raises the next boss after the rest and lets
// rivals strike while the player is active. Life 0 means that no boss stands, and diedAt tells
// whether one has fallen before.
enum AttackResult : std::uint8_t { kHit = 0, kBossGone = 1, kTooSoon = 2 };
enum PurchaseResult : std::uint8_t { kBought = 0, kNoMoney = 1, kHighestLevel = 2 };

constexpr std::uint32_t kEveningBoss = 7;
constexpr std::uint32_t kNoonBoss = 8;
// Local hours 0 to 15 give kNoonBoss, and 16 to 23 give kEveningBoss.
constexpr int kEveningHour = 16;
constexpr std::int64_t kCooldownSeconds = 30;
constexpr std::int64_t kRestSeconds = 300;
constexpr std::int64_t kTickSeconds = 3;
// How long after the player's last move the rivals keep fighting.
constexpr std::int64_t kCompanySeconds = 45;
// Counted in blows of the uninspired party that the boss was raised against. Full inspiration
// doubles a blow, so about half as many are then enough.
constexpr std::uint32_t kBlowsToKill = 8;
constexpr std::uint32_t kBlowStrength = 20;
constexpr std::uint8_t kHighestInspiration = 5;
constexpr std::uint32_t kInspirePrice = 20;
constexpr std::uint32_t kRevivePrice = 10;
// The position of a name is also its index in Boss::rivalDamage, which is archived, so a new order
// would hand saved damage to another rival.
constexpr std::array kRivals{"Isolde", "Bram", "Wren", "Tobias", "Maeve", "Corin", "Petra"};

// The order of the first three fields matters, because raiseNewBoss fills them by position and
// leaves the rest to their defaults.
struct Boss {
    static constexpr const char* kName = "worldBoss";
    std::uint32_t mapId = 0;
    std::uint32_t life = 0;
    std::uint32_t maxLife = 0;
    std::uint32_t ownDamage = 0;
    // Damage by rival, in the order of kRivals.
    std::array<std::uint32_t, kRivals.size()> rivalDamage{};
    std::uint8_t inspiration = 0;
    // The first second at which the player may attack again; 0 means at once.
    std::int64_t readyAt = 0;
    // The player's last attack or setting off, from which kCompanySeconds is counted.
    std::int64_t activeAt = 0;
    // 0 until this boss dies, and 0 again once a new one is raised.
    std::int64_t diedAt = 0;
    bool resultDue = false;
};

// A field that is not named here does not pass through the archive and would fall back to its
// default.
void describe(Archive& archive, Boss& boss) {
    archive("mapId", boss.mapId)("life", boss.life)("maxLife", boss.maxLife)("ownDamage", boss.ownDamage);
    archive("rivalDamage", boss.rivalDamage)("inspiration", boss.inspiration)("readyAt", boss.readyAt);
    archive("activeAt", boss.activeAt)("diedAt", boss.diedAt)("resultDue", boss.resultDue);
}

// One row of the ranking. A default one fills the special places of a result without a kill.
struct Standing {
    std::string name;
    std::uint32_t damage = 0;
};

struct Blow {
    std::uint32_t normal = 0;
    std::uint32_t magic = 0;
};

// Gives the stored state itself, so changes through the reference need no writing back, and
// references taken earlier see them too.
Boss& bossOf(Context& context) {
    return context.account.features.get<Boss>();
}

std::array<Blow, kTeamSize> partyBlows(const Account& account, std::uint32_t inspiration) {
    // Each level of inspiration adds a fifth of the base: level 0 gives 20, level 2 gives 20 * 140
    // / 100 = 28, and level 5 gives 40.
    const std::uint32_t strength = kBlowStrength * (100 + 20 * inspiration) / 100;
    std::array<Blow, kTeamSize> blows{};
    for (const ObjectUnitInfo& unit : account.units) {
        if (!unit.inTeam()) continue;
        const Attributes values = unit.base.values();
        // Team slots count from 1 and the array from 0, so units outside the team have to be
        // skipped first. An empty slot keeps a blow of zeros.
        blows[unit.teamSlot - 1] = {values[kAttack] * strength, values[kMagicAttack] * strength};
    }
    return blows;
}

std::uint32_t total(const std::array<Blow, kTeamSize>& blows) {
    return std::transform_reduce(blows.begin(), blows.end(), 0U, std::plus{},
                                 [](const Blow& blow) { return blow.normal + blow.magic; });
}

std::uint32_t bossOfTheHour(const Context& context) {
    return wallclock::localTime(context.now).tm_hour >= kEveningHour ? kEveningBoss : kNoonBoss;
}

// With diedAt at 0, as on a new account, the rest counts as long past and the first boss is due at
// once.
bool isNewBossDue(Context& context) {
    const Boss& boss = bossOf(context);
    return boss.life == 0 && context.now >= boss.diedAt + kRestSeconds;
}

// A boss that is due counts as open: it rises, to match the party, when the player first asks about it.
void pushState(Context& context) {
    const Boss& boss = bossOf(context);
    const bool due = isNewBossDue(context);
    const bool open = due || boss.life > 0;
    Packet& message =
        context.push(msg::WorldBossState).writeU32(due ? bossOfTheHour(context) : boss.mapId).writeU32(open);
    if (open) message << boss.inspiration << boss.life << boss.maxLife;
}

void raiseNewBoss(Context& context) {
    // Inspiration is left out, so that buying it shortens the fight. A party whose blows add up to
    // 2000 meets a boss of 16000 life. The minimum of 1 keeps the life above 0 even with an empty
    // team, since 0 would mean a dead boss.
    const std::uint32_t life = std::max(total(partyBlows(context.account, 0)), 1U) * kBlowsToKill;
    // Replaces the whole state, so damage, inspiration, cooldown, death time and a waiting result
    // all start afresh.
    bossOf(context) = {bossOfTheHour(context), life, life};
}

// Best first, and only those who have struck.
std::vector<Standing> ranking(Context& context) {
    const Boss& boss = bossOf(context);
    std::vector<Standing> standings{{context.account.name, boss.ownDamage}};
    for (std::size_t i = 0; i < kRivals.size(); ++i) standings.push_back({kRivals[i], boss.rivalDamage[i]});
    std::erase_if(standings, [](const Standing& standing) { return standing.damage == 0; });
    // The player was put in first and the sort is stable, so the player stands ahead of a rival
    // with equal damage.
    std::ranges::stable_sort(standings, std::greater{}, &Standing::damage);
    return standings;
}

void writeRanking(Context& context, Packet& message) {
    message.writeString("").writeList<std::uint32_t>(
        ranking(context), [](Packet& out, const Standing& standing) { out << standing.name << standing.damage; });
}

void pushDamage(Context& context) {
    writeRanking(context, context.push(msg::WorldBossDamage) << bossOf(context).life);
}

// Gold, crystals and souls, by the share of the boss's life.
std::array<std::uint32_t, 3> prizes(const Boss& boss, std::uint32_t damage) {
    // Multiplies in 64 bits, since damage * 100 can outgrow 32, and divides by at least 1 for a
    // state that has never had a boss. A quarter of the life gives 25, and so 55000 gold, 35
    // crystals and 95 souls.
    const auto percent = static_cast<std::uint32_t>(std::uint64_t{damage} * 100 / std::max(boss.maxLife, 1U));
    return {5000 + percent * 2000, 10 + percent, 20 + percent * 3};
}

void pushResult(Context& context) {
    Boss& boss = bossOf(context);
    // Cleared first, so that the tick does not send the same result again after the client has
    // asked for it.
    boss.resultDue = false;
    context.push(msg::WorldBossOwnResult) << boss.ownDamage << prizes(boss, boss.ownDamage);

    const auto writeRow = [&boss](Packet& out, const Standing& standing) {
        out << standing.name << standing.damage << prizes(boss, standing.damage);
    };
    const std::vector<Standing> standings = ranking(context);
    // A client may ask while the boss still lives; the flag is then 1 and the three special rows
    // have no name and no damage.
    const bool killed = boss.life == 0 && !standings.empty();
    Packet& result = context.push(msg::WorldBossResult).writeU8(!killed).writeList<std::uint32_t>(standings, writeRow);
    // The greatest damage, the last blow and the lucky draw.
    writeRow(result, killed ? standings.front() : Standing{});
    writeRow(result, killed ? Standing{context.account.name, boss.ownDamage} : Standing{});
    writeRow(result, killed ? standings.back() : Standing{});
}

void onKilled(Context& context, Boss& boss) {
    // Has to be set before pushState: with the old 0, isNewBossDue would be true and the dead boss
    // would be announced as open.
    boss.diedAt = context.now;
    boss.resultDue = true;
    pushState(context);
    const auto [gold, crystals, souls] = prizes(boss, boss.ownDamage);
    addMail(context.account, context.now, "The world boss has fallen", "The realm thanks you. Here is your share.",
            {{RewardKind::Gold, gold, 1}, {RewardKind::Crystals, crystals, 1}, {RewardKind::Souls, souls, 1}});
}

void onInfo(Context& context, Packet&) {
    constexpr std::uint32_t kUnused = 0;
    const Boss& boss = bossOf(context);
    // The reference above stays good, because the new boss is assigned into the same object; the
    // reply below already describes it.
    if (isNewBossDue(context)) raiseNewBoss(context);

    Packet& reply = context.reply().writeU8(boss.life > 0) << boss.ownDamage << kUnused;
    // A readyAt in the past gives 0 rather than a negative number that would turn huge when
    // written unsigned.
    reply.writeU32(std::clamp<std::int64_t>(boss.readyAt - context.now, 0, kCooldownSeconds));
    reply << boss.inspiration << boss.mapId;
    reply.writeU8(kUnused) << boss.life << boss.maxLife << kUnused;
    writeRanking(context, reply);
}

void onAttack(Context& context, Packet&) {
    Boss& boss = bossOf(context);
    if (boss.life == 0 || context.now < boss.readyAt) {
        context.reply() << (boss.life == 0 ? kBossGone : kTooSoon);
        return;
    }
    const auto blows = partyBlows(context.account, boss.inspiration);
    // The last blow counts only for the life that was left, which keeps the unsigned life from
    // wrapping and the shares true. The reply still carries the full blows.
    const std::uint32_t dealt = std::min(total(blows), boss.life);
    boss.life -= dealt;
    boss.ownDamage += dealt;
    countTask(context, Task::WorldBoss);
    boss.readyAt = context.now + kCooldownSeconds;
    boss.activeAt = context.now;

    // The client's fight goes on only when the party is dead, so this has to exceed its life with every bonus.
    const std::uint32_t deadly = 3 * combatPower(context.account);
    context.reply() << kHit << blows << boss.ownDamage << Blow{deadly, deadly};
    pushDamage(context);
    // Comes after the reply and the damage, so the client hears of the blow before the closing of
    // the boss.
    if (boss.life == 0) onKilled(context, boss);
}

void onClearCooldown(Context& context, Packet&) {
    Boss& boss = bossOf(context);
    // The price is charged only while the cooldown still runs, since the second test is skipped
    // once it has passed.
    const bool paid = context.now >= boss.readyAt || payCrystals(context.account, kRevivePrice);
    if (paid) boss.readyAt = 0;
    context.reply() << (paid ? kBought : kNoMoney);
}

void onInspire(Context& context, Packet&) {
    Boss& boss = bossOf(context);
    // Tested before paying, so the highest level costs nothing more.
    if (boss.inspiration >= kHighestInspiration) {
        context.reply() << kHighestLevel;
    } else if (!payCrystals(context.account, kInspirePrice)) {
        context.reply() << kNoMoney;
    } else {
        context.reply() << kBought << ++boss.inspiration;
    }
}

void onSetOff(Context& context, Packet&) {
    // Counts as a move of the player, so rivals join in before the first attack.
    bossOf(context).activeAt = context.now;
}

void onResult(Context& context, Packet&) {
    pushResult(context);
}

void letRivalStrike(Context& context, Boss& boss) {
    const int rival = context.random.below(kRivals.size());
    // The roll is in thousandths of the full life: 10 on a boss of 16000 gives 160.
    const auto blow = static_cast<std::uint32_t>(std::uint64_t{boss.maxLife} * context.random.between(5, 20) / 1000);
    // Leaves at least 1 life, so that only onAttack can kill. The caller must make sure that the
    // boss lives, because life - 1 would wrap at 0.
    const std::uint32_t dealt = std::min(blow, boss.life - 1);
    boss.life -= dealt;
    boss.rivalDamage[rival] += dealt;

    const std::vector<UnitInfo>& units = context.tables.units;
    if (!units.empty()) {
        // Spreads the rivals evenly over the table and gives each the same figure every time. With
        // 90 units and 7 rivals the indices are 0, 10, 20 and so on up to 60, always inside the
        // table.
        const UnitInfo& figure = units[rival * units.size() / (kRivals.size() + 2)];
        context.push(msg::WorldBossWalker).writeString(kRivals[rival]) << figure.base.unitId;
    }
    pushDamage(context);
}

// The result waits for a tick, so that the player sees the last blow land.
void tick(Context& context) {
    Boss& boss = bossOf(context);
    // Comes before the raising below, which clears the damage that the result reports. Both can
    // fall due in the same tick.
    if (boss.resultDue && context.now >= boss.diedAt + kTickSeconds) pushResult(context);
    // A boss that has never been raised has diedAt 0 and waits for onInfo; the tick only follows
    // up on a death.
    if (boss.diedAt != 0 && isNewBossDue(context)) {
        raiseNewBoss(context);
        pushState(context);
    }
    if (boss.life > 0 && context.now < boss.activeAt + kCompanySeconds) letRivalStrike(context, boss);
}

const Pusher kState{Pusher::kOnEntering, pushState};
const Pusher kTick{kTickSeconds, tick};

// WorldBossWalker and WorldBossResult serve both ways: as requests here, and as the ids of
// messages pushed to the client.
const Handlers kHandlers{
    {msg::WorldBossInfo, onInfo},
    {msg::WorldBossAttack, onAttack},
    {msg::WorldBossClearCooldown, onClearCooldown},
    {msg::WorldBossInspire, onInspire},
    {msg::WorldBossWalker, onSetOff},
    {msg::WorldBossResult, onResult},
};

}  // namespace
}  // namespace kavo::server
