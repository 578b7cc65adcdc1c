// Summoning: two altars that take crystals and grant a free draw now and then, and four job altars that take tickets.
#include <algorithm>

#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/events/EventWeek.h"
#include "server/player/DailyTasks.h"
#include "server/player/Money.h"
#include "server/player/Roster.h"

namespace kavo::server {
namespace {

enum Result : std::uint8_t { kSummoned = 0, kNoCrystals = 3, kNoTickets = 7, kClosed = 9 };
enum AltarId : std::uint8_t { kMiddle = 1, kHigh = 2, kFirstJob = 6 };

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::uint32_t kTicketsPerDraw = 5;
constexpr std::uint32_t kTen = 10;

// Percentages, by quality - 1.
using Odds = std::array<int, kQualityS>;
constexpr Odds kMiddleOdds{45, 45, 10, 0};
constexpr Odds kHighOdds{0, 55, 35, 10};

struct AltarState {
    static constexpr const char* kName = "altars";
    std::int64_t middleFreeAt = 0;
    std::int64_t highFreeAt = 0;
    bool hasDrawn = false;
};

void describe(Archive& archive, AltarState& state) {
    archive("middleFreeAt", state.middleFreeAt)("highFreeAt", state.highFreeAt)("hasDrawn", state.hasDrawn);
}

struct Order {
    std::uint8_t altar;
    bool paid;
    std::uint32_t draws;

    bool atJobAltar() const { return altar >= kFirstJob && altar < kFirstJob + kJobCount; }
};

void pushAltars(Context& context) {
    const AltarState& state = context.account.features.get<AltarState>();
    const auto wait = [&](std::int64_t freeAt) { return std::max<std::int64_t>(freeAt - context.now, 0); };
    Packet& message = context.push(msg::SummonAltars).writeU8(0).writeU32(0).writeU32(wait(state.middleFreeAt) == 0);
    message.writeU32(0).writeU32(wait(state.middleFreeAt)).writeU32(wait(state.highFreeAt));
}

// The free draw stands in for one of ten. An order that counts on it too early is paid in full.
Result charge(Context& context, Order& order) {
    Account& account = context.account;
    if (order.atJobAltar()) return pay(account.summonTickets, kTicketsPerDraw * order.draws) ? kSummoned : kNoTickets;
    if (order.altar != kMiddle && order.altar != kHigh) return kClosed;

    const bool middle = order.altar == kMiddle;
    AltarState& state = account.features.get<AltarState>();
    std::int64_t& freeAt = middle ? state.middleFreeAt : state.highFreeAt;
    order.paid = order.paid || freeAt > context.now;
    const PriceType first = order.draws == kTen ? PriceType::SummonMiddleTen : PriceType::SummonMiddle;
    if (!payCrystals(account, priceOf(first + !middle) * (order.draws - !order.paid))) return kNoCrystals;
    if (!order.paid) freeAt = context.now + (middle ? kDay : 3 * kDay);
    return kSummoned;
}

int rollQuality(Dice& random, const Odds& odds) {
    int quality = kQualityC;
    for (int roll = random.below(100); roll >= odds[quality - kQualityC]; ++quality) roll -= odds[quality - kQualityC];
    return quality;
}

// Ten draws hold at least one hero of the altar's best quality.
std::vector<int> rollQualities(Dice& random, const Order& order) {
    const bool middle = order.altar == kMiddle;
    std::vector<int> qualities(order.draws);
    std::ranges::generate(qualities, [&] { return rollQuality(random, middle ? kMiddleOdds : kHighOdds); });
    if (order.draws == kTen) *random.pick(qualities) = middle ? kQualityA : kQualityS;
    return qualities;
}

// The guide puts a player's very first hero into the team, so that one is rare and of a kind not fielded yet.
std::uint32_t drawHero(Context& context, const Order& order, int quality) {
    const bool first = !std::exchange(context.account.features.get<AltarState>().hasDrawn, true);
    if (first) quality = std::max<int>(quality, kQualityA);
    const auto isFielded = [&](std::uint32_t kind) {
        return std::ranges::any_of(context.account.units,
                                   [=](const auto& unit) { return unit.inTeam() && unit.base.unitId == kind; });
    };

    std::vector<std::uint32_t> kinds;
    std::set<int> jobsSeen;
    for (const UnitInfo& row : context.tables.units) {
        const UnitInfoBase& hero = row.base;
        if (hero.cardType != CardType::Hero || hero.quality != quality) continue;
        if (order.atJobAltar() && hero.job != order.altar - kFirstJob) continue;
        if (first && isFielded(hero.unitId)) continue;
        // The first S hero of each job is the featured one, and twice as likely.
        const bool featured = quality == kQualityS && jobsSeen.insert(hero.job).second;
        kinds.insert(kinds.end(), featured ? 2 : 1, hero.unitId);
    }
    return kinds.empty() ? 0 : *context.random.pick(kinds);
}

void summon(Context& context, Order order) {
    if (const Result refusal = charge(context, order); refusal != kSummoned) {
        context.push(msg::Summon).writeU8(order.altar).writeU8(order.paid) << refusal;
        return;
    }
    Account& account = context.account;
    for (const int quality : rollQualities(context.random, order)) {
        const ObjectUnitInfo* hero = grantUnit(account, context.tables, drawHero(context, order, quality));
        Packet& reply = context.push(msg::Summon).writeU8(order.altar).writeU8(order.paid);
        hero ? reply << kSummoned << *hero << account.crystals << account.summonTickets : reply << kClosed;
    }
    countTask(context, Task::Summon, order.draws);
    scoreSummons(context, order.draws);
    // The client does not know how long the middle altar rests.
    if (!order.paid) pushAltars(context);
}

template <std::uint32_t draws>
void onSummon(Context& context, Packet& request) {
    summon(context, {request.readU8(), request.readBool(), draws});
}

const Handlers kHandlers{
    {msg::SummonAltars, [](Context& context, Packet&) { pushAltars(context); }},
    {msg::Summon, onSummon<1>},
    {msg::SummonTen, onSummon<kTen>},
    {msg::ShareDone, acceptSilently},
};

}  // namespace
}  // namespace kavo::server
