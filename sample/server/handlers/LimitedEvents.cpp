// The events that run for a limited time: recharge gifts, lotteries, spending rewards and the summoning race.
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/events/EventWeek.h"
#include "server/player/Rewards.h"

namespace kavo::server {
namespace {

// Answers the client's questions about the events from fixed reward steps and from the account's
// EventWeek, which holds the times, the claims and the summon points. Most handlers are wrapped in
// whileRunning, which refuses them when no events run for the account and otherwise hands them the
// week. The listing by type stands outside it, and answers with an empty list instead of a
// refusal.
enum Result : std::uint8_t { kDone = 0, kNotRunning = 1, kNotReached = 2, kClaimedBefore = 3 };
enum EventType : std::uint32_t { kRechargeGift = 1, kFirstLottery = 2 };

// Type 1 has all the recharge steps, and each type from 2 on has a single lottery as its one step.
std::span<const RewardStep> stepsOfType(std::uint32_t type) {
    if (type == kRechargeGift) return kRechargeSteps;
    // The subtraction is unsigned, so type 0 wraps to 4294967294 and fails the same test as a type
    // past the last lottery.
    if (type - kFirstLottery < std::size(kLotteries)) return {&kLotteries[type - kFirstLottery], 1};
    return {};
}

void writeSteps(Packet& reply, std::span<const RewardStep> steps) {
    reply.writeU8(steps.size());
    for (const RewardStep& step : steps) reply.writeU32(step.value).writeString(step.rewards);
}

std::uint32_t spentIn(const EventWeek& week, const Account& account) {
    // The account counts its spending over its whole life. With 900 spent in all and 650 before
    // the week, 250 count for the event.
    return account.crystalsSpent - week.spentBefore;
}

void onEventsOfType(Context& context, Packet& request) {
    const std::uint32_t type = request.readU32();
    // An empty span makes the reply say zero steps, and the loop below then writes nothing.
    const auto steps = eventsRunFor(context.account) ? stepsOfType(type) : std::span<const RewardStep>();
    const EventWeek& week = eventWeek(context);
    Packet& reply = context.reply().writeU8(kDone).writeU32(type).writeU8(steps.size());
    for (const RewardStep& step : steps) {
        reply.writeU32(step.value).writeString(step.rewards);
        reply.writeString(dateText(week.startedAt)).writeString(dateText(week.endsAt()));
        reply.writeU32(week.endsAt() - context.now).writeU8(0);
    }
}

void onSpendingEvent(Context& context, Packet&, EventWeek& week) {
    writeSteps(context.reply().writeU8(kDone).writeU32(week.endsAt() - context.now), kSpendingSteps);
}

void onSpendingProgress(Context& context, Packet&, EventWeek& week) {
    context.reply() << kDone << spentIn(week, context.account) << week.claimedSteps;
}

void onClaimSpendingReward(Context& context, Packet& request, EventWeek& week) {
    const std::uint32_t index = request.readU32();
    // The index is tested first, since it comes from the client and is used both to read the table
    // and to shift the claim bits. An unknown index gets the same answer as a step not reached.
    if (index >= std::size(kSpendingSteps) || spentIn(week, context.account) <= kSpendingSteps[index].value) {
        context.reply() << kNotReached;
    } else if (week.claimedSteps >> index & 1) {
        context.reply() << kClaimedBefore;
    } else {
        // Bit n marks step n, counted from 0: with steps 0 and 1 claimed the value is 3, and
        // claiming step 2 makes it 7. The reply carries the new value.
        week.claimedSteps |= 1U << index;
        context.reply() << kDone << index << week.claimedSteps;
        grantAndPush(context, stringToMailType(kSpendingSteps[index].rewards));
    }
}

void onSummoningRace(Context& context, Packet&, EventWeek& week) {
    Packet& reply = context.reply().writeU8(kDone);
    reply.writeString(dateText(week.startedAt)).writeString(dateText(week.endsAt()));
    writeSteps(reply.writeU32(week.endsAt() - context.now), kSummonBands);
}

void onSummonPoints(Context& context, Packet&, EventWeek& week) {
    context.reply().writeU8(kDone).writeU32(week.summonPoints).writeU32(0);
}

void onSummonRanking(Context& context, Packet&, EventWeek& week) {
    const std::vector<Score> ranking = summonRanking(context.account, week.summonPoints);
    // The player's own rank goes ahead of the list, worked out from the points alone.
    Packet& reply = context.reply().writeU8(kDone).writeU32(summonRank(week.summonPoints)).writeU8(ranking.size());
    for (const Score& score : ranking) reply.writeString(score.name).writeU32(score.points);
}

// Looking up the week has mailed the prize already.
void onRaceEnded(Context& context, Packet&, EventWeek&) {
    context.reply() << kDone;
}

// The handler is a template argument, so each use becomes a plain function of two parameters, as
// the table of handlers needs.
template <void (*answer)(Context&, Packet&, EventWeek&)>
void whileRunning(Context& context, Packet& request) {
    if (eventsRunFor(context.account)) {
        // The week is looked up for every wrapped handler, even one that ignores it, and
        // onRaceEnded relies on that.
        answer(context, request, eventWeek(context));
    } else {
        context.reply() << kNotRunning;
    }
}

const Handlers kHandlers{
    {msg::LimitedEvents, onEventsOfType},
    {msg::SpendingEvent, whileRunning<onSpendingEvent>},
    {msg::SpendingProgress, whileRunning<onSpendingProgress>},
    {msg::ClaimSpendingReward, whileRunning<onClaimSpendingReward>},
    {msg::TimeSoulEvent, whileRunning<onSummoningRace>},
    {msg::TimeSoulPoints, whileRunning<onSummonPoints>},
    {msg::TimeSoulRanking, whileRunning<onSummonRanking>},
    {msg::TimeSoulEnded, whileRunning<onRaceEnded>},
};

}  // namespace
}  // namespace kavo::server
