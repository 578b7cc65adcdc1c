// Summoning: two altars that take crystals and grant a free draw now and then, and four job altars that take tickets.
#include <algorithm>
#include <functional>

#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/events/EventWeek.h"
#include "server/player/DailyTasks.h"
#include "server/player/Money.h"
#include "server/player/Roster.h"
#include "ui/guide/GuideId.h"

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

// A single draw may be the free one. Ten draws cost what their dialog shows, ten times the price, and leave the free
// draw for later. An order that counts on it too early is paid in full.
Result charge(Context& context, Order& order) {
    Account& account = context.account;
    if (order.atJobAltar()) return pay(account.summonTickets, kTicketsPerDraw * order.draws) ? kSummoned : kNoTickets;
    if (order.altar != kMiddle && order.altar != kHigh) return kClosed;

    const bool middle = order.altar == kMiddle;
    AltarState& state = account.features.get<AltarState>();
    std::int64_t& freeAt = middle ? state.middleFreeAt : state.highFreeAt;
    order.paid = order.paid || order.draws == kTen || freeAt > context.now;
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

struct Draw {
    std::uint32_t kind = 0;
    std::uint32_t level = 1;
};

// The lineup screen gives a guided newcomer the place of the first team member of the same job, or else the leader's.
const ObjectUnitInfo* displacedBy(const Account& account, const UnitInfoBase& newcomer) {
    const ObjectUnitInfo* leader = nullptr;
    for (const ObjectUnitInfo& unit : account.units) {
        if (!unit.inTeam()) continue;
        if (unit.base.job == newcomer.job) return &unit;
        if (unit.teamSlot == 1) leader = &unit;
    }
    return leader;
}

bool wearsAnything(const Account& account, const ObjectUnitInfo& unit) {
    return std::ranges::any_of(account.weapons,
                               [&](const serverWeaponInfo& weapon) { return weapon.wornBy(unit.uid); });
}

// The team must not grow weaker by the change, lineups that the war soul it displaces completed included: the
// newcomer comes at the first level, from that of the displaced one, at which the team is the stronger.
std::uint32_t levelToOutgrow(const Context& context, const UnitInfo& kind, const ObjectUnitInfo* displaced) {
    if (!displaced) return 1;
    std::vector<ObjectUnitInfo> team = teamMembers(context.account);
    const std::uint32_t power = teamPower(context.account, context.tables, team);
    const auto place = std::ranges::find(team, displaced->uid, &ObjectUnitInfo::uid);
    if (place == team.end()) return 1;
    const auto powerAt = [&](std::uint32_t level) {
        *place = makeUnit(kind, level);
        place->teamSlot = displaced->teamSlot;
        return teamPower(context.account, context.tables, team);
    };
    std::uint32_t level = unitLevel(*displaced);
    while (level < kind.base.level && powerAt(level) <= power) ++level;
    return level;
}

// The guide puts a player's very first hero into the team, so that one is rare and of a kind not fielded yet. It
// takes the place of neither the leader nor a war soul in gear, where it can.
Draw drawFirstHero(Context& context, std::vector<std::uint32_t> kinds) {
    const Account& account = context.account;
    const auto displaced = [&](std::uint32_t kind) {
        const UnitInfo* row = context.tables.unit(kind);
        return row ? displacedBy(account, row->base) : nullptr;
    };
    const auto spares = [&](std::uint32_t kind) {
        const ObjectUnitInfo* member = displaced(kind);
        return !member || (member->teamSlot != 1 && !wearsAnything(account, *member));
    };
    if (std::ranges::any_of(kinds, spares)) std::erase_if(kinds, std::not_fn(spares));
    const std::uint32_t* kind = context.random.pick(kinds);
    const UnitInfo* row = kind ? context.tables.unit(*kind) : nullptr;
    if (!row) return {};
    const bool guided = (account.finishedGuides & (1U << kGuideSummon)) == 0;
    return {*kind, guided ? levelToOutgrow(context, *row, displaced(*kind)) : 1};
}

Draw drawHero(Context& context, const Order& order, int quality) {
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
    if (first) return drawFirstHero(context, std::move(kinds));
    return {kinds.empty() ? 0 : *context.random.pick(kinds)};
}

void summon(Context& context, Order order) {
    if (const Result refusal = charge(context, order); refusal != kSummoned) {
        context.push(msg::Summon).writeU8(order.altar).writeU8(order.paid) << refusal;
        return;
    }
    Account& account = context.account;
    for (const int quality : rollQualities(context.random, order)) {
        const Draw draw = drawHero(context, order, quality);
        const ObjectUnitInfo* hero = grantUnit(account, context.tables, draw.kind, draw.level);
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
