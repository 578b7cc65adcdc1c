// The level gifts, the growth fund, and the prizes that the activity hub shows.
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/events/EventWeek.h"
#include "server/gifts/GiftRules.h"
#include "server/player/Money.h"
#include "server/player/Pushes.h"

namespace kavo::server {
namespace {

using GiftList = std::vector<BonusDetail>;

// Supplies the gift lists for five kinds, the checks for two of them, and the sale of the growth
// fund. kRules ties each kind to its functions, and onGifts and onClaim in Gifts.cpp reach them
// through GiftRules::all(). onBuyFund sets growthFundBought in the shared GiftState, which
// isFundGiftDue reads later.
enum FundResult : std::uint8_t { kBought = 0, kBoughtBefore = 1, kNoCrystals = 2, kVipTooLow = 3 };

// In crystals. The fund's gifts add up to 300 + 600 + 900 + 1300 + 1900 = 5000.
constexpr std::uint32_t kFundPrice = 1000;
constexpr std::uint8_t kFundVipLevel = 2;

// Here the id is also the account level that hasLevel asks for, and it is what gets noted as
// claimed, so changing an id changes both. The named fields must stay in the order in which
// BonusDetail declares them.
GiftList levelGifts(Context&) {
    return {{.id = 5, .gold = 20'000, .crystals = 50, .stamina = 30},
            {.id = 10, .crystals = 100, .unitId = 30007, .unitCount = 1, .weaponId = 52011},
            {.id = 20, .gold = 100'000, .summonTickets = 5, .skillStones = 50},
            {.id = 30, .gold = 250'000, .crystals = 200, .weaponId = 53021},
            {.id = 40, .crystals = 300, .unitId = 40007, .unitCount = 1, .stamina = 60},
            {.id = 50, .gold = 500'000, .crystals = 400, .summonTickets = 10},
            {.id = 60, .crystals = 500, .skillStones = 200, .weaponId = 54011},
            {.id = 70, .gold = 1'000'000, .crystals = 1000, .unitId = 20012, .unitCount = 1}};
}

bool hasLevel(Context& context, const BonusDetail& gift) {
    return context.account.level() >= gift.id;
}

GiftList fundGifts(Context&) {
    return {{.id = 10, .crystals = 300},
            {.id = 25, .crystals = 600},
            {.id = 40, .crystals = 900},
            {.id = 55, .crystals = 1300},
            {.id = 70, .crystals = 1900}};
}

// Levels reached before the purchase count too: bought at level 45, the fund has the gifts 10, 25
// and 40 due at once.
bool isFundGiftDue(Context& context, const BonusDetail& gift) {
    return context.account.features.get<GiftState>().growthFundBought && hasLevel(context, gift);
}

FundResult buyFund(Account& account) {
    // A reference into the account's state, so the assignment below is what records the purchase.
    bool& bought = account.features.get<GiftState>().growthFundBought;
    // Asked first, so that a second request takes no crystals.
    if (bought) return kBoughtBefore;
    if (account.vipLevel < kFundVipLevel) return kVipTooLow;
    bought = payCrystals(account, kFundPrice);
    return bought ? kBought : kNoCrystals;
}

void onBuyFund(Context& context, Packet&) {
    const FundResult result = buyFund(context.account);
    context.reply() << result;
    if (result == kBought) pushMoney(context);
}

// The client only looks whether there is one.
GiftList firstRechargeGifts(Context& context) {
    // Makes a list of one blank gift while the reward is outstanding, and an empty list
    // afterwards.
    return GiftList(context.account.features.get<FirstRecharge>().rewarded ? 0 : 1);
}

GiftList strongestPrizes(Context& context) {
    if (!eventsRunFor(context.account)) return {};
    return {{.id = 1, .gold = 1'500'000, .crystals = 2000, .unitId = 10012, .unitCount = 3},
            {.id = 2, .gold = 800'000, .crystals = 1000, .unitId = 10012, .unitCount = 2},
            {.id = 3, .gold = 400'000, .crystals = 500, .unitId = 10012, .unitCount = 1}};
}

GiftList arenaPrizes(Context& context) {
    if (!eventsRunFor(context.account)) return {};
    return {{.id = 1, .gold = 500'000, .crystals = 1000, .unitId = 30012, .unitCount = 1, .weaponId = 54011},
            {.id = 2, .gold = 300'000, .crystals = 600, .weaponId = 53031},
            {.id = 3, .gold = 200'000, .crystals = 300, .stamina = 100},
            {.id = 10, .gold = 50'000, .stamina = 50}};
}

// The last three kinds have no check, and onClaim refuses a kind without one, so their gifts are
// listed but cannot be claimed that way.
const GiftRules kRules[]{
    {GiftKind::Level, levelGifts, hasLevel},
    {GiftKind::GrowthFund, fundGifts, isFundGiftDue},
    {GiftKind::FirstRecharge, firstRechargeGifts},
    {GiftKind::Strongest, strongestPrizes},
    {GiftKind::Arena, arenaPrizes},
};
const Handlers kHandlers{{msg::BuyGrowthFund, onBuyFund}};

}  // namespace
}  // namespace kavo::server
