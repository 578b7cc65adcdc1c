/*
 * Keeps an account's counters for the weekly events and mails the prizes they earn. No timer ends
 * a week: eventWeek notices the new Monday when it is next called, settles the old week and starts
 * afresh. scoreSummons and rewardRecharge therefore reach the counters through it, and other code
 * should too, or it may read last week's figures.
 */
#include "server/events/EventWeek.h"

#include <algorithm>

#include "server/Account.h"
#include "server/Context.h"
#include "server/player/Money.h"
#include "server/player/Pushes.h"
#include "server/player/Rewards.h"

namespace kavo::server {
namespace {

// The Unix epoch fell on a Thursday, so the first Monday came four days later. Weeks thus turn at
// midnight UTC.
constexpr std::int64_t kFirstMonday = 4 * 24 * 60 * 60;
constexpr std::uint32_t kLowestLevel = 10;
constexpr std::uint32_t kPointsPerSummon = 10;
constexpr int kLotteryPercent = 30;
constexpr std::uint32_t kRivalPoints[]{640, 520, 430, 350, 280, 210, 150, 90, 50, 20};
constexpr std::string_view kFirstRechargeGift = "2,20007,1;3,53011,1;1,300,1;0,200000,1";

void mailPrize(Context& context, const std::string& event, std::string_view rewards) {
    addMail(context.account, context.now, event, "Congratulations! Your reward is enclosed.",
            stringToMailType(rewards));
    pushMails(context);
}

void rewardSummons(Context& context, std::uint32_t points) {
    // Finds the first band whose lowest rank is not above the player's: 300 points give rank 5,
    // which falls into the band of 6. Rank 11 is past the last band and earns nothing. The bands
    // must stay in ascending order.
    const auto band = std::ranges::lower_bound(kSummonBands, summonRank(points), {}, &RewardStep::value);
    if (band != std::end(kSummonBands)) mailPrize(context, "Summoning race", band->rewards);
}

}  // namespace

void describe(Archive& archive, EventWeek& week) {
    archive("startedAt", week.startedAt)("spentBefore", week.spentBefore)("claimedSteps", week.claimedSteps);
    archive("recharged", week.recharged)("summonPoints", week.summonPoints);
}

void describe(Archive& archive, FirstRecharge& first) {
    archive("rewarded", first.rewarded);
}

bool eventsRunFor(const Account& account) {
    return account.level() >= kLowestLevel;
}

EventWeek& eventWeek(Context& context) {
    EventWeek& week = context.account.features.get<EventWeek>();
    const std::int64_t monday = context.now - (context.now - kFirstMonday) % kEventSeconds;
    if (week.startedAt != monday) {
        // The old points must be paid out before the assignment below wipes them. A fresh record
        // also comes through here, but its 0 points earn no mail.
        rewardSummons(context, week.summonPoints);
        week = {.startedAt = monday, .spentBefore = context.account.crystalsSpent};
    }
    return week;
}

std::uint32_t summonRank(std::uint32_t points) {
    // A rival with equal points stays ahead: 350 points give rank 5, not 4.
    return 1 + std::ranges::count_if(kRivalPoints, [points](std::uint32_t rival) { return rival >= points; });
}

std::vector<Score> summonRanking(const Account& account, std::uint32_t points) {
    std::vector<Score> ranking;
    // The ranking's size so far serves as the index, which pairs names and points by position. The
    // points must be listed in descending order for the insertion below to fit.
    for (const std::uint32_t rival : kRivalPoints) ranking.push_back({kRivals[ranking.size()], rival});
    // The player's entry only views account.name, so the ranking must not outlive the account or a
    // change of its name.
    ranking.insert(ranking.begin() + summonRank(points) - 1, {account.name, points});
    return ranking;
}

void scoreSummons(Context& context, std::uint32_t draws) {
    if (eventsRunFor(context.account)) earn(eventWeek(context).summonPoints, draws * kPointsPerSummon);
}

void rewardRecharge(Context& context, std::uint32_t crystals) {
    // std::exchange sets the flag and returns its old value, so the gift goes out once. It comes
    // before the level check, so beginners get it too.
    if (!std::exchange(context.account.features.get<FirstRecharge>().rewarded, true)) {
        mailPrize(context, "Your first recharge", kFirstRechargeGift);
    }
    if (!eventsRunFor(context.account)) return;

    EventWeek& week = eventWeek(context);
    const std::uint32_t before = week.recharged;
    earn(week.recharged, crystals);
    for (const RewardStep& step : kRechargeSteps) {
        // Rewards the steps that this payment crosses: going from 50 to 320 mails those of 60 and
        // 300, and later payments do not repeat them.
        if (before < step.value && week.recharged >= step.value) mailPrize(context, "Recharge gift", step.rewards);
    }
    for (const RewardStep& lottery : kLotteries) {
        // Goes by this one payment, not the week's total. A payment of 300 gets a separate draw in
        // each of the first two lotteries.
        const bool won = crystals >= lottery.value && context.random.chance(kLotteryPercent);
        if (won) mailPrize(context, "Lottery prize", lottery.rewards);
    }
}

}  // namespace kavo::server
