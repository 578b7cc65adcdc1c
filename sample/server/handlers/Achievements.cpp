// Achievements, each of which is reached for good once some figure of the account has grown far enough.
#include "server/player/Achievements.h"

#include <algorithm>

#include "core/data/tables/FindRow.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/Friends.h"
#include "server/player/Money.h"
#include "server/player/Pushes.h"
#include "server/player/Roster.h"

namespace kavo::server {
namespace {

enum Category : std::uint8_t { kGeneral = 0, kSouls = 2, kRivals = 3, kStory = 4 };
enum Result : std::uint8_t { kCollected = 0, kRefused = 1 };

constexpr std::uint8_t kLastChunk = 1;
constexpr std::uint8_t kReached = 255;

// The functions from here to power share one signature, so that the table can hold each as a plain
// pointer in Achievement::figure.
std::size_t level(Account& account) {
    return account.level();
}

// The present balance, which can fall again; currentProgress keeps the achievement once it has
// seen the goal met.
std::size_t gold(Account& account) {
    return account.gold;
}

std::size_t equipmentKinds(Account& account) {
    return account.collectedWeapons.size();
}

std::size_t soulKinds(Account& account) {
    return account.collectedUnits.size();
}

std::size_t bestSoulLevel(Account& account) {
    // Stays 0 for an account without units.
    std::uint32_t best = 0;
    for (const ObjectUnitInfo& unit : account.units) best = std::max(best, unitLevel(unit));
    return best;
}

template <std::uint8_t leastStars>
std::size_t stagesWith(Account& account) {
    // Results from kFirstActivityResultId upwards are left out, whatever their stars. The star
    // count is a template parameter because a plain function pointer could not carry it:
    // stagesWith<1> counts each cleared stage with at least one star, stagesWith<3> those with
    // three.
    return std::ranges::count_if(account.mapStars, [](const auto& result) {
        return result.first < kFirstActivityResultId && result.second >= leastStars;
    });
}

std::size_t friendCount(Account& account) {
    return account.features.get<Friends>().byName.size();
}

std::size_t power(Account& account) {
    return combatPower(account);
}

// One row of the table: figure is measured against goal, points count towards the total, and the
// last three fields are what a claim pays.
struct Achievement {
    // Saved in Progress, so a row must keep its id, and an id once used must not pass to another
    // achievement.
    std::uint16_t id;
    Category category;
    const char* name;
    const char* description;
    std::size_t (*figure)(Account&);
    std::size_t goal;
    std::uint8_t points;
    std::uint32_t gold;
    std::uint32_t crystals = 0;
    std::uint32_t skillStones = 0;
};

// The numbers after the goal are points, gold, crystals and skill stones, and those left off are
// 0. "Full Coffers" has 30, 0, 0, 10: 30 points, no gold, no crystals and ten skill stones.
constexpr Achievement kAchievements[] = {
    {1, kGeneral, "Squire", "Reach level 5.", level, 5, 5, 5000},
    {2, kGeneral, "Knight Errant", "Reach level 20.", level, 20, 20, 0, 50},
    {3, kGeneral, "Grand Master", "Reach level 70, the highest there is.", level, 70, 150, 0, 500},
    {4, kGeneral, "Full Coffers", "Own a million gold at one time.", gold, 1'000'000, 30, 0, 0, 10},
    {5, kGeneral, "Armourer", "Find 20 different pieces of equipment.", equipmentKinds, 20, 25, 40000},
    {11, kStory, "First Steps", "Clear three stages of the story.", stagesWith<1>, 3, 5, 3000},
    {12, kStory, "Trailblazer", "Clear 30 stages of the story.", stagesWith<1>, 30, 25, 0, 60},
    {13, kStory, "Flawless", "Earn three stars on ten stages of the story.", stagesWith<3>, 10, 20, 0, 0, 5},
    {14, kStory, "Living Legend", "Earn three stars on 100 stages of the story.", stagesWith<3>, 100, 100, 0, 300},
    {21, kSouls, "Good Company", "Meet ten different war souls.", soulKinds, 10, 10, 10000},
    {22, kSouls, "Collector", "Meet 40 different war souls.", soulKinds, 40, 50, 0, 150},
    {23, kSouls, "Mentor", "Raise a war soul to level 20.", bestSoulLevel, 20, 15, 0, 0, 5},
    {24, kSouls, "Kingmaker", "Raise a war soul to level 80.", bestSoulLevel, 80, 80, 0, 200},
    {31, kRivals, "Well Met", "Have five friends.", friendCount, 5, 10, 0, 30},
    {32, kRivals, "Round Table", "Have ten friends.", friendCount, 10, 30, 0, 80},
    {33, kRivals, "Contender", "Lead a team with a combat power of 10,000.", power, 10'000, 20, 30000},
    {34, kRivals, "Feared by All", "Lead a team with a combat power of 100,000.", power, 100'000, 100, 0, 300},
};

// What is collected is also reached, since onClaim checks the one before it records the other.
// onPoints relies on that.
struct Progress {
    static constexpr const char* kName = "achievements";
    std::set<std::uint16_t> reached;
    std::set<std::uint16_t> collected;
};

void describe(Archive& archive, Progress& progress) {
    archive("reached", progress.reached)("collected", progress.collected);
}

// Measures every figure anew and adds the goals met, but removes none, so spending gold does not
// undo an achievement. Everything here that reads Progress calls this first, directly or through
// achievementPoints, because reached is brought up to date nowhere else.
Progress& currentProgress(Account& account) {
    Progress& progress = account.features.get<Progress>();
    for (const Achievement& each : kAchievements) {
        if (each.figure(account) >= each.goal) progress.reached.insert(each.id);
    }
    return progress;
}

void onDefinitions(Context& context, Packet&) {
    // The whole table goes out in a single chunk, which is therefore marked as the last.
    context.reply()
        .writeU8(kLastChunk)
        .writeList<std::uint8_t>(kAchievements, [](Packet& out, const Achievement& each) {
            out.writeU16(each.id).writeU8(each.category).writeString(each.name).writeString(each.description);
            out << each.points << each.gold << each.crystals << each.skillStones;
        });
}

void onStates(Context& context, Packet&) {
    const Progress& progress = currentProgress(context.account);
    // Only reached achievements are listed; the flag tells whether the reward has been collected.
    context.reply().writeList<std::uint16_t>(progress.reached, [&](Packet& out, std::uint16_t id) {
        out << id << kReached << progress.collected.contains(id);
    });
}

void onClaim(Context& context, Packet& request) {
    Account& account = context.account;
    // Refreshed before the check, so a goal met since the client last asked can be claimed at
    // once.
    Progress& progress = currentProgress(account);
    const std::uint16_t id = request.readU16();
    const Achievement* achievement = findRow(kAchievements, &Achievement::id, id);
    // The insertion must come last: the earlier tests stop an unknown or unreached id from being
    // marked as collected. It yields false for an id already there, so a repeated claim is refused
    // and the reward is paid once.
    if (!achievement || !progress.reached.contains(id) || !progress.collected.insert(id).second) {
        context.reply() << id << kRefused;
        return;
    }
    earn(account.gold, achievement->gold);
    earn(account.crystals, achievement->crystals);
    earn(account.skillStones, achievement->skillStones);
    // Sends the new balances, not the amounts gained.
    context.reply() << id << kCollected << account.gold << account.crystals << account.skillStones;
    pushMoney(context);
}

void onPoints(Context& context, Packet&) {
    // Must run before the comparison below, as it brings reached up to date.
    const std::uint32_t points = achievementPoints(context.account);
    const Progress& progress = context.account.features.get<Progress>();
    // The second number is 1 while a reward waits to be collected: with 1 and 2 reached but only 1
    // collected, the sets differ.
    context.reply().writeU32(points).writeU32(progress.reached != progress.collected);
}

const Handlers kHandlers{{msg::Achievements, onDefinitions},
                         {msg::AchievementStates, onStates},
                         {msg::ClaimAchievement, onClaim},
                         {msg::AchievementPoints, onPoints}};

}  // namespace

// Points count from the moment a goal is reached, claimed or not: "Squire" and "First Steps"
// together give 5 + 5 = 10. The sum goes over the table, so a saved id without a row adds nothing.
std::uint32_t achievementPoints(Account& account) {
    const Progress& progress = currentProgress(account);
    std::uint32_t points = 0;
    for (const Achievement& each : kAchievements) {
        if (progress.reached.contains(each.id)) points += each.points;
    }
    return points;
}

}  // namespace kavo::server
