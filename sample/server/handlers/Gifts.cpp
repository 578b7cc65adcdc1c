// Listing and claiming gifts of every kind, and the gifts for logging in and for staying online.
#include <algorithm>

#include "core/data/tables/FindRow.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/gifts/GiftRules.h"
#include "server/player/Money.h"
#include "server/player/Rewards.h"

namespace kavo::server {
namespace {

// Lists the gifts of every registered kind, checks and pays out claims, and defines the login and
// online gifts. Each kind is a GiftRules entry with a list, a check and sometimes a follow-up, and
// onClaim runs them in that order without knowing the kind. GiftState holds the claimed ids, the
// day of the last login gift and the two times from which the online wait is worked out. The
// pushers at the end keep those times up to date.
enum Result : std::uint8_t { kClaimed = 0, kNotReached = 1, kClaimedBefore = 2 };

// The client counts down by its frames, and may be a little ahead of the clock.
constexpr std::int64_t kCountdownSlack = 2;
// How often the time spent online is noted.
constexpr std::int64_t kSeenPeriod = 5;

GiftState& stateOf(Context& context) {
    return context.account.features.get<GiftState>();
}

// Login and online gifts are numbered from 1 and claimed in turn.
std::uint32_t nextId(Context& context, GiftKind kind) {
    // With 1 and 2 claimed the set has two entries and 3 is next. This holds only while the ids in
    // the list run from 1 without gaps.
    return static_cast<std::uint32_t>(stateOf(context).claimed[kind].size()) + 1;
}

std::vector<BonusDetail> loginGifts(Context&) {
    return {{.id = 1, .gold = 20'000, .crystals = 50, .stamina = 30},
            {.id = 2, .gold = 30'000, .unitId = 20007, .unitCount = 1},
            {.id = 3, .crystals = 80, .skillStones = 10, .weaponId = 53011},
            {.id = 4, .gold = 50'000, .summonTickets = 2, .stamina = 60},
            {.id = 5, .crystals = 120, .skillStones = 20},
            {.id = 6, .gold = 100'000, .summonTickets = 3, .weaponId = 53021},
            {.id = 7, .gold = 200'000, .crystals = 300, .unitId = 40010, .unitCount = 1}};
}

bool hadLoginGiftToday(Context& context) {
    return stateOf(context).loginGiftDay == dayOf(context.now);
}

// One gift a day and in order. A missed day skips nothing: after gift 3, the next login day brings
// gift 4 however long it took.
bool isLoginGiftDue(Context& context, const BonusDetail& gift) {
    return gift.id == nextId(context, GiftKind::Login) && !hadLoginGiftToday(context);
}

// Runs after a claim, and makes isLoginGiftDue refuse the next gift until the day changes.
void lockLoginGifts(Context& context) {
    stateOf(context).loginGiftDay = dayOf(context.now);
}

std::vector<BonusDetail> onlineGifts(Context&) {
    return {{.id = 1, .gold = 10'000, .crystals = 10, .stamina = 10},
            {.id = 2, .gold = 20'000, .unitId = 30004, .unitCount = 1},
            {.id = 3, .crystals = 30, .skillStones = 5, .weaponId = 52001},
            {.id = 4, .gold = 50'000, .crystals = 50, .summonTickets = 1}};
}

// The gifts take one minute, four, nine and so on.
std::int32_t onlineSecondsLeft(Context& context) {
    const std::int64_t id = nextId(context, GiftKind::Online);
    const std::int64_t waited = context.now - stateOf(context).onlineWaitStart;
    // Gift 2 takes 2 * 2 * 60 = 240 seconds, so after 100 seconds 140 are left. A wait that has
    // run out stays at 0.
    return static_cast<std::int32_t>(std::max<std::int64_t>(id * id * 60 - waited, 0));
}

bool isOnlineGiftDue(Context& context, const BonusDetail& gift) {
    return gift.id == nextId(context, GiftKind::Online) && onlineSecondsLeft(context) <= kCountdownSlack;
}

void startOnlineWait(Context& context) {
    // Follows each online claim, so the next gift counts from zero. Both times move, because a
    // last-seen time before the start would read as a negative wait.
    stateOf(context).onlineWaitStart = stateOf(context).onlineLastSeen = context.now;
}

// Only the time spent online counts: a new visit, or a new login after a cut link, goes on from what was waited
// until the player was last seen, so a gift that was ready stays ready.
void resumeOnlineWait(Context& context) {
    GiftState& state = stateOf(context);
    // Must be worked out before the two times are overwritten. Started at 1000, last seen at 1150
    // and back at 5000, the wait is 150 and the start moves to 4850. The lower limit covers a
    // last-seen time that lies before the start.
    const std::int64_t waited = std::max<std::int64_t>(state.onlineLastSeen - state.onlineWaitStart, 0);
    state.onlineWaitStart = context.now - waited;
    state.onlineLastSeen = context.now;
}

// Noted regularly, so a cut link loses only the time since the last note.
void seeOnline(Context& context) {
    stateOf(context).onlineLastSeen = context.now;
}

void onGifts(Context& context, Packet&) {
    std::vector<BonusDetail> gifts;
    // All lists are gathered first, because the reply gives the number of gifts before the gifts.
    for (const auto& [kind, rules] : GiftRules::all()) std::ranges::copy(rules->gifts(context), back_inserter(gifts));

    Packet& reply = context.reply().writeU32(static_cast<std::uint32_t>(gifts.size()));
    for (const BonusDetail& gift : gifts) reply << gift;
    reply.writeU32(hadLoginGiftToday(context)) << onlineSecondsLeft(context) << context.account.crystalsSpent;
    reply.writeU32(stateOf(context).growthFundBought) << context.account.rechargeTotal;
}

void grantGift(Context& context, const BonusDetail& gift) {
    using enum RewardKind;
    // Tickets are added to the account directly, while everything else goes through grant as a
    // list of rewards.
    earn(context.account.summonTickets, gift.summonTickets);
    std::vector<mailType> rewards{
        {Gold, gift.gold}, {Crystals, gift.crystals}, {SkillStones, gift.skillStones}, {Stamina, gift.stamina}};
    // An id of 0 means that the gift has no unit, or below no weapon, so no reward is made for it.
    if (gift.unitId != 0) rewards.push_back({Unit, gift.unitId, gift.unitCount});
    if (gift.weaponId != 0) rewards.push_back({Weapon, gift.weaponId, 1});
    grant(context, rewards);
}

void onClaim(Context& context, Packet& request) {
    const std::uint8_t kind = request.readU8();
    const std::uint32_t id = request.readU32();
    Packet& reply = context.reply() << kind << id;

    // The byte comes straight from the request. A kind without rules gives an empty list, and the
    // claim is answered with kNotReached.
    const auto found = GiftRules::all().find(GiftKind{kind});
    const GiftRules* rules = found != GiftRules::all().end() ? found->second : nullptr;
    // Kept in a variable of its own, since gift points into it until the end of the reply.
    const std::vector<BonusDetail> gifts = rules ? rules->gifts(context) : std::vector<BonusDetail>();
    const BonusDetail* gift = findRow(gifts, &BonusDetail::id, id);
    // The claimed mark is tested before the kind's own check, so a repeated claim gets its own
    // answer. Kinds without a check are refused as not reached.
    if (!gift || gift->claimed || !rules->isEarned || !rules->isEarned(context, *gift)) {
        reply << (gift && gift->claimed ? kClaimedBefore : kNotReached);
        return;
    }

    // For login and online gifts this also moves nextId on to the next gift.
    stateOf(context).claimed[gift->kind].insert(id);
    grantGift(context, *gift);
    if (rules->onClaimed) rules->onClaimed(context);
    reply << kClaimed << gift->gold << gift->crystals << gift->summonTickets << gift->skillStones << gift->unitId
          << gift->unitCount << gift->stamina << gift->weaponId;
}

const GiftRules kLoginGifts{GiftKind::Login, loginGifts, isLoginGiftDue, lockLoginGifts};
const GiftRules kOnlineGifts{GiftKind::Online, onlineGifts, isOnlineGiftDue, startOnlineWait};
const Pusher kOnlineWait{Pusher::kOnEntering, resumeOnlineWait};
const Pusher kOnlineSeen{kSeenPeriod, seeOnline};
const Handlers kHandlers{{msg::Gifts, onGifts}, {msg::ClaimGift, onClaim}};

}  // namespace
}  // namespace kavo::server
