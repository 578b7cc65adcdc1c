// The monthly sign-in.
#include "base/Clock.h"
#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/Rewards.h"

namespace kavo::server {
namespace {

// Hands out the rewards of a monthly calendar, one row of signInDays for each day signed. Both
// handlers reach the saved Calendar through calendarOf, which starts it afresh when the month has
// changed, so even asking for the state can reset it. Signing in records the day and moves the
// count on before the progress is written, so the reply shows the new state.
enum Result : std::uint8_t { kSigned = 0, kRefused = 1 };

struct Calendar {
    static constexpr const char* kName = "signIn";
    int month = 0;
    int lastDay = 0;
    std::uint32_t daysSigned = 0;
};

void describe(Archive& archive, Calendar& calendar) {
    archive("month", calendar.month)("lastDay", calendar.lastDay)("daysSigned", calendar.daysSigned);
}

Calendar& calendarOf(Context& context) {
    const std::tm time = wallclock::localTime(context.now);
    // Numbers the months without a break across years, so the same month of another year differs:
    // March 2024 is 124 * 12 + 2 = 1490.
    const int month = time.tm_year * 12 + time.tm_mon;
    Calendar& calendar = context.account.features.get<Calendar>();
    // Fields not named here return to zero, which clears the last day and the count together with
    // the month.
    if (calendar.month != month) calendar = {.month = month};
    return calendar;
}

void writeProgress(Packet& packet, Context& context) {
    const Calendar& calendar = calendarOf(context);
    packet.writeU32(calendar.lastDay == dayOf(context.now)) << calendar.daysSigned;
}

// The day's VIP level doubles them.
std::vector<mailType> rewardsOf(const everydaysign& day, const Account& account) {
    using enum RewardKind;
    std::vector<mailType> rewards{{Gold, day.gold, day.goldCount},   {Crystals, day.crystals, day.crystalCount},
                                  {Unit, day.unitId, day.unitCount}, {Weapon, day.weaponId, day.weaponCount},
                                  {Item, day.itemId, day.itemCount}, {Fragment, day.fragmentId, day.fragmentCount}};
    // An id of 0 marks a reward that the day does not have.
    std::erase_if(rewards, [](const mailType& reward) { return reward.id == 0; });
    // A day with vipLevel 0 is not doubled for anyone; without that test it would be doubled for
    // everyone.
    if (day.vipLevel != 0 && account.vipLevel >= day.vipLevel) {
        for (mailType& reward : rewards) reward.count *= 2;
    }
    return rewards;
}

void onState(Context& context, Packet&) {
    writeProgress(context.reply(), context);
}

void onSignIn(Context& context, Packet&) {
    Calendar& calendar = calendarOf(context);
    // The count, not the date, picks the row: a player who signs on the 1st and the 5th gets the
    // first two rows. The second test keeps the index inside the table.
    if (calendar.lastDay == dayOf(context.now) || calendar.daysSigned >= context.tables.signInDays.size()) {
        context.reply() << kRefused;
        return;
    }
    calendar.lastDay = dayOf(context.now);
    // The increment yields the old count, so the first sign-in takes row 0.
    grantAndPush(context, rewardsOf(context.tables.signInDays[calendar.daysSigned++], context.account));
    writeProgress(context.reply() << kSigned, context);
}

const Handlers kHandlers{{msg::SignInState, onState}, {msg::SignIn, onSignIn}};

}  // namespace
}  // namespace kavo::server
