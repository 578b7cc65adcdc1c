// The seven activity dungeons, of which one is open on each day of the week.
#include <ctime>

#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/battle/BattleRules.h"
#include "server/player/Money.h"
#include "world/MapIdKind.h"
#include "world/activity/ActivityRules.h"

namespace kavo::server {
namespace {

// Tells the client which dungeon is open today and how far the player has come, sells attack and
// defence buffs for skill stones, and applies the buffs when a battle in such a map starts. Most
// answers come from Dungeon, built from a type and a difficulty index; handlers read the two from
// the request, admit derives them from the map id. Purchases live in the account's Activities
// record, while stars are read from mapStars, which a won battle updates. Type and index arrive
// unchecked, so exists() must pass before either indexes a table.
enum Result : std::uint8_t { kDone = 0, kLevelTooLow = 1, kAtCap = 1, kCannotPay = 2 };

// Indexed by the difficulty counted from 0: index 1 needs level 25.
constexpr std::array<std::uint32_t, kActivityDifficulties> kRequiredLevels{5, 25, 45};
constexpr std::uint32_t kBuffPriceInSkillStones = 20;

// What has been bought today for one difficulty.
struct BoughtBuffs {
    // Holds the sum of the gains bought today, not the number of purchases, because onBuyBuff adds
    // the gain of the dungeon's type each time.
    DailyCount attack;
    DailyCount defence;
};

struct Activities {
    static constexpr const char* kName = "activities";
    std::map<std::uint32_t, BoughtBuffs> buffs;  // by map code
};

void describe(Archive& archive, BoughtBuffs& buffs) {
    archive("attack", buffs.attack)("defence", buffs.defence);
}

void describe(Archive& archive, Activities& activities) {
    archive("buffs", activities.buffs);
}

// One difficulty of one activity, and the player's standing in it.
struct Dungeon {
    bool exists() const { return isActivityType(type) && difficultyIndex < kActivityDifficulties; }
    // The order matters: exists() keeps a bad index away from kRequiredLevels.
    bool isOpen() const { return exists() && context.account.level() >= kRequiredLevels[difficultyIndex]; }
    // Map codes count both parts from 1, so type 0 with index 2 becomes activityMapCode(1, 3).
    std::uint32_t code() const { return activityMapCode(type + 1, difficultyIndex + 1); }

    std::uint32_t starsOn(std::uint32_t stage) const {
        // Looks with find, since operator[] would add an entry for a stage that has not been won.
        const auto found = context.account.mapStars.find(activityMapId(code(), stage));
        return found != context.account.mapStars.end() ? found->second : 0;
    }

    // Counts from stage 1 up to the first gap: with stars on stages 1 and 2 and none on 3, the
    // answer is 2, whatever follows.
    std::uint32_t clearedStages() const {
        std::uint32_t cleared = 0;
        while (cleared < kActivityStages && starsOn(cleared + 1) != 0) ++cleared;
        return cleared;
    }

    // Creates an empty entry on first use, even for a mere read. The reference points into the
    // account, so adding to it is what records a purchase.
    BoughtBuffs& bought() const { return context.account.features.get<Activities>().buffs[code()]; }
    ActivityBuffs boughtToday() const {
        return {bought().attack.today(context.now), bought().defence.today(context.now)};
    }

    // Adds the bonus for the stars of this difficulty to what was bought today. The cap is applied
    // to the sum, so earned and bought buffs share one limit.
    ActivityBuffs buffsInForce() const {
        std::uint32_t stars = 0;
        for (std::uint32_t stage = 1; stage <= kActivityStages; ++stage) stars += starsOn(stage);
        const ActivityBuffs earned = starBonus(type, stars);
        return cappedBuffs(type, {earned.attack + boughtToday().attack, earned.defence + boughtToday().defence});
    }

    Context& context;
    int type;
    std::uint32_t difficultyIndex;
};

Dungeon readDungeon(Context& context, Packet& request) {
    // Braces evaluate from left to right, so the first byte is the type and the second the index.
    // Parentheses would not guarantee that order.
    return {context, request.readU8(), request.readU8()};
}

// Monday's is type 0.
int activityOfDay(std::int64_t now) {
    const std::time_t time = now;
    std::tm local{};
    localtime_r(&time, &local);
    // tm_wday starts at 0 on Sunday. With seven types, Monday gives (1 + 6) % 7 = 0 and Sunday
    // gives 6. The day changes at midnight in the server's time zone.
    return (local.tm_wday + kActivityTypes - 1) % kActivityTypes;
}

void onOpenActivities(Context& context, Packet&) {
    Packet& reply = context.reply().writeU32(kActivityTypes);
    for (int type = 0; type < kActivityTypes; ++type) reply.writeU32(type).writeU32(type == activityOfDay(context.now));
}

void onDifficulties(Context& context, Packet&) {
    Packet& reply = context.reply().writeU32(kActivityDifficulties);
    for (std::uint32_t index = 0; index < kActivityDifficulties; ++index) {
        // Difficulties go out counted from 1 here, whereas onProgress and the requests count them
        // from 0.
        reply.writeU8(index + 1).writeU32(kRequiredLevels[index]).writeU32(0);
    }
}

void onProgress(Context& context, Packet& request) {
    const int type = request.readU8();
    // An unknown type gets an empty list, so no Dungeon is built with it.
    const std::uint32_t rows = isActivityType(type) ? kActivityDifficulties : 0;
    Packet& reply = context.reply().writeU32(0).writeU32(rows);
    for (std::uint32_t index = 0; index < rows; ++index) {
        const Dungeon dungeon{context, type, index};
        const std::uint32_t cleared = dungeon.clearedStages();
        reply.writeU8(type).writeU8(index).writeU32(cleared != 0 ? activityMapId(dungeon.code(), cleared) : 0);
        reply.writeU8(cleared != 0) << dungeon.boughtToday().attack << dungeon.boughtToday().defence;
    }
}

// Only answers whether the player may go in and changes nothing; admit checks again when the
// battle starts.
void onEnter(Context& context, Packet& request) {
    const Dungeon dungeon = readDungeon(context, request);
    if (dungeon.isOpen()) {
        context.reply().writeU8(kDone).writeU8(dungeon.type).writeU8(dungeon.difficultyIndex);
    } else {
        context.reply() << kLevelTooLow;
    }
}

void onBuyBuff(Context& context, Packet& request) {
    const bool attack = context.requestId == msg::BuyActivityAttack;
    // The member pointer picks one buff for the current value, the maximum and the gain alike, so
    // both messages share this code.
    const auto buff = attack ? &ActivityBuffs::attack : &ActivityBuffs::defence;
    const Dungeon dungeon = readDungeon(context, request);
    // Stars count towards the maximum too, so a player with many stars can buy less.
    if (!dungeon.exists() || dungeon.buffsInForce().*buff >= levelmax[dungeon.type].*buff) {
        context.reply() << kAtCap;
    } else if (!pay(context.account.skillStones, kBuffPriceInSkillStones)) {
        context.reply() << kCannotPay;
    } else {
        DailyCount& level = attack ? dungeon.bought().attack : dungeon.bought().defence;
        level.add(context.now, buffpercent[dungeon.type].gain.*buff);
        context.reply().writeU8(kDone).writeU8(dungeon.type).writeU8(dungeon.difficultyIndex)
            << level.today(context.now);
    }
}

void boost(BattleTerms& terms, Attribute attribute, std::uint32_t percent) {
    terms.heroRates[attribute] += static_cast<float>(percent) / 100;
}

Admission admit(Context& context, std::uint32_t mapId, BattleTerms& terms) {
    // The map's difficulty counts from 1. A 0 would wrap to a huge index, which exists() turns
    // down.
    const Dungeon dungeon{context, activityTypeOfMap(mapId), activityDifficultyOfMap(mapId) - 1};
    // Cleared stages may be repeated and the next one tried: with 2 cleared, stages 1 to 3 are
    // open.
    if (!dungeon.isOpen() || activityStageOfMap(mapId) > dungeon.clearedStages() + 1) return Admission::NotOpen;

    // What the two numbers mean depends on the type: action points and time, attack and magic
    // attack, or attack and defence of both sorts.
    const auto [first, second] = dungeon.buffsInForce();
    if (dungeon.type == kRescue) {
        terms.extraActionPoints = static_cast<std::int32_t>(first);
        // The stage can be used untested because the battle start has already looked it up.
        terms.timeLimit = context.tables.stage(mapId)->battleTime + second;
    } else if (isTemple(dungeon.type)) {
        boost(terms, kAttack, first);
        boost(terms, kMagicAttack, second);
    } else {
        for (const Attribute attribute : {kAttack, kMagicAttack}) boost(terms, attribute, first);
        for (const Attribute attribute : {kDefence, kMagicDefence}) boost(terms, attribute, second);
    }
    return Admission::Granted;
}

// No work is needed after a win, as the battle itself stores the stars. Challenges registers its
// own check for the same range.
const BattleRules kRules{kActivityMapBase + 1, kCooperationMapBase - 1, admit, nullptr};

const Handlers kHandlers{
    {msg::OpenActivities, onOpenActivities}, {msg::ActivityDifficulties, onDifficulties},
    {msg::ActivityProgress, onProgress},     {msg::EnterActivity, onEnter},
    {msg::BuyActivityAttack, onBuyBuff},     {msg::BuyActivityDefence, onBuyBuff},
};

}  // namespace
}  // namespace kavo::server
