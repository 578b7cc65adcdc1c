// The daily limit on the wins of an activity map, and buying more of them.
#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/battle/BattleRules.h"
#include "server/player/Money.h"
#include "world/MapIdKind.h"
#include "world/activity/ActivityRules.h"

namespace kavo::server {
namespace {

enum Result : std::uint8_t { kDone = 0, kNoCrystals = 1, kNoPurchaseLeft = 2, kNoSuchMap = 4 };

constexpr std::uint32_t kFreeChallenges = 3;

struct Tally {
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

// Null for a map without a limit.
Tally* tallyOf(Context& context, std::uint32_t mapId) {
    if (GetMapIdKind(mapId) != MapIdKind::Activity || !context.tables.stage(mapId)) return nullptr;
    return &context.account.features.get<Challenges>().tallies[mapId];
}

void answer(Context& context, Result result, const Tally* tally) {
    Packet& reply = context.reply() << result;
    if (result == kDone) reply << tally->left(context.now) << tally->bought.today(context.now);
}

void onCount(Context& context, Packet& request) {
    const Tally* tally = tallyOf(context, request.readU32());
    answer(context, tally ? kDone : kNoSuchMap, tally);
}

Result buy(Context& context, Tally& tally) {
    const auto bought = static_cast<std::int32_t>(tally.bought.today(context.now));
    if (bought >= kMostChallengePurchases) return kNoPurchaseLeft;
    if (!payCrystals(context.account, priceOf(PriceType::ActivityChallenge + bought))) return kNoCrystals;
    tally.bought.add(context.now);
    return kDone;
}

void onBuy(Context& context, Packet& request) {
    Tally* tally = tallyOf(context, request.readU32());
    answer(context, tally ? buy(context, *tally) : kNoSuchMap, tally);
}

Admission admit(Context& context, std::uint32_t mapId, BattleTerms&) {
    return tallyOf(context, mapId)->left(context.now) > 0 ? Admission::Granted : Admission::NoChallengesLeft;
}

void onWon(Context& context, std::uint32_t mapId, Spoils&) {
    tallyOf(context, mapId)->used.add(context.now);
}

const BattleRules kRules{kActivityMapBase + 1, kCooperationMapBase - 1, admit, onWon};
const Handlers kHandlers{{msg::MapChallenges, onCount}, {msg::BuyMapChallenge, onBuy}};

}  // namespace
}  // namespace kavo::server
