// The daily limits on the wins of an activity map and on the warrants of an elite map, and buying more of them.
#include <algorithm>

#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/battle/BattleRules.h"
#include "server/player/Money.h"
#include "world/MapIdKind.h"
#include "world/activity/ActivityRules.h"

namespace kavo::server {
namespace {

// Keeps a daily tally for each limited map and lets a battle start there only while tries are
// left. admit checks the tally beforehand and onWon counts a try after the win, so a lost or
// abandoned battle uses none. onCount reports the tally, and onBuy sells further tries under
// separate rules for elite and activity maps. tallyOf decides which maps have a limit.
enum Result : std::uint8_t { kDone = 0, kNoCrystals = 1, kNoPurchaseLeft = 2, kTriesLeft = 3, kNoSuchMap = 4 };

constexpr std::uint32_t kFreeChallenges = 3;
// Warrants are sold only once the free ones are used up, at a price that rises with each of the first three.
constexpr std::int32_t kPricedWarrants = 3;

struct Tally {
    // The sum is unsigned, so the used tries must not exceed the free and bought ones; admit
    // ensures this by refusing at 0. With 2 bought and 4 used, 3 + 2 - 4 = 1 is left.
    std::uint32_t left(std::int64_t now) const { return kFreeChallenges + bought.today(now) - used.today(now); }

    DailyCount used;
    DailyCount bought;
};

struct Challenges {
    static constexpr const char* kName = "challenges";
    std::map<std::uint32_t, Tally> tallies;  // by map id
};

void describe(Archive& archive, Tally& tally) {
    archive("used", tally.used)("bought", tally.bought);
}

void describe(Archive& archive, Challenges& challenges) {
    archive("tallies", challenges.tallies);
}

bool isWarrant(std::uint32_t mapId) {
    return GetMapIdKind(mapId) == MapIdKind::Elite;
}

// Null for a map without a limit.
Tally* tallyOf(Context& context, std::uint32_t mapId) {
    const MapIdKind kind = GetMapIdKind(mapId);
    // The stage is looked up before the tally, so an id from a request that names no stage leaves
    // no entry behind.
    if ((kind != MapIdKind::Activity && kind != MapIdKind::Elite) || !context.tables.stage(mapId)) return nullptr;
    // Creates an empty tally on first use. A std::map keeps its elements in place, so the pointer
    // survives later insertions.
    return &context.account.features.get<Challenges>().tallies[mapId];
}

// An elite map opens with the last stage of its chapter.
bool isWarrantOpen(const Context& context, std::uint32_t mapId) {
    // The offset from the base is the chapter: kEliteMapBase + 4 belongs to chapter 4.
    const std::uint32_t chapter = mapId - kEliteMapBase;
    const auto& stars = context.account.mapStars;
    std::uint32_t lastStage = 0;
    // Goes through the whole table and takes the highest id as the last stage, so the order of the
    // rows doesn't matter.
    for (const Mapdiaoluounit& stage : context.tables.stages) {
        if (GetMapIdKind(stage.mapId) == MapIdKind::Story && chapterOfStoryMap(stage.mapId) == chapter)
            lastStage = std::max(lastStage, stage.mapId);
    }
    const auto won = stars.find(lastStage);
    return won != stars.end() && won->second > 0;
}

void answer(Context& context, Result result, const Tally* tally) {
    Packet& reply = context.reply() << result;
    // The tally is read only after kDone, which is why callers may pass null along with
    // kNoSuchMap.
    if (result == kDone) reply << tally->left(context.now) << tally->bought.today(context.now);
}

void onCount(Context& context, Packet& request) {
    const Tally* tally = tallyOf(context, request.readU32());
    answer(context, tally ? kDone : kNoSuchMap, tally);
}

Result buyWarrant(Context& context, Tally& tally) {
    const auto bought = static_cast<std::int32_t>(tally.bought.today(context.now));
    // Checked before paying, so a refusal takes no crystals.
    if (tally.left(context.now) > 0) return kTriesLeft;
    // The price moves up one entry per purchase and then stays: 0 bought uses Warrant + 0, 3 or
    // more use Warrant + 3.
    if (!payCrystals(context.account, priceOf(PriceType::Warrant + std::min(bought, kPricedWarrants))))
        return kNoCrystals;
    tally.bought.add(context.now);
    return kDone;
}

Result buy(Context& context, std::uint32_t mapId, Tally& tally) {
    // Activity tries, unlike warrants, can be bought while some are left, but only up to a daily
    // number.
    if (isWarrant(mapId)) return buyWarrant(context, tally);
    const auto bought = static_cast<std::int32_t>(tally.bought.today(context.now));
    if (bought >= kMostChallengePurchases) return kNoPurchaseLeft;
    // Each purchase of the day has its own price entry; the check above bounds how far this index
    // goes.
    if (!payCrystals(context.account, priceOf(PriceType::ActivityChallenge + bought))) return kNoCrystals;
    tally.bought.add(context.now);
    return kDone;
}

void onBuy(Context& context, Packet& request) {
    const std::uint32_t mapId = request.readU32();
    Tally* tally = tallyOf(context, mapId);
    answer(context, tally ? buy(context, mapId, *tally) : kNoSuchMap, tally);
}

Admission admit(Context& context, std::uint32_t mapId, BattleTerms&) {
    if (isWarrant(mapId) && !isWarrantOpen(context, mapId)) return Admission::NotOpen;
    // The pointer is used untested, so admit and onWon may be registered only for ranges whose
    // stages tallyOf accepts.
    return tallyOf(context, mapId)->left(context.now) > 0 ? Admission::Granted : Admission::NoChallengesLeft;
}

// Adds one try per call and relies on the battle to report a win once, which its running flag
// ensures.
void onWon(Context& context, std::uint32_t mapId, Spoils&) {
    tallyOf(context, mapId)->used.add(context.now);
}

const BattleRules kRules{kActivityMapBase + 1, kCooperationMapBase - 1, admit, onWon};
// Both rules share the same two functions; isWarrant adds the chapter check for this range.
const BattleRules kWarrantRules{kEliteMapBase + 1, kEliteMapBase + 1000, admit, onWon};
const Handlers kHandlers{{msg::MapChallenges, onCount}, {msg::BuyMapChallenge, onBuy}};

}  // namespace
}  // namespace kavo::server
