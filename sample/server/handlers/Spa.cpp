// The spa: the spring opens for an hour at noon and at six in the evening, and a bath in each such hour restores
// stamina, the more the finer the spring.
#include <ctime>

#include "base/Clock.h"
#include "server/Account.h"
#include "server/DailyCount.h"
#include "server/Handlers.h"
#include "server/player/DailyTasks.h"
#include "server/player/Money.h"
#include "server/player/Stamina.h"

namespace kavo::server {
namespace {

// Runs the baths and the upgrades of the spring, with its level and last bath kept in the account
// as Spa. openPeriod turns the current time into a number for the opening hour, and comparing it
// with the stored one allows one bath in each. The level raises the stamina from a bath and also
// selects the next row of kUpgrades. The clock handler reports the same local time by which the
// spring opens.
enum BathResult : std::uint8_t { kBathed, kClosed, kBathedBefore };
enum UpgradeResult : std::uint8_t { kUpgraded, kHighestLevel, kNoCrystals, kNeedsVip5, kNeedsVip8 };

constexpr int kNoonHour = 12;
constexpr int kEveningHour = 18;
constexpr std::uint32_t kStaminaPerBath = 30;
constexpr std::uint32_t kStaminaPerLevel = 10;

// One step up: its price, the VIP level it asks for and the code that tells the client when that
// level is not reached.
struct Upgrade {
    PriceType price;
    std::uint8_t vipLevel;
    UpgradeResult belowVipLevel;
};

// Indexed by the present level, so the first row leads from level 0 to 1. The number of rows is
// also the highest level.
constexpr Upgrade kUpgrades[] = {{PriceType::SpaFirstUpgrade, 5, kNeedsVip5},
                                 {PriceType::SpaSecondUpgrade, 8, kNeedsVip8}};

struct Spa {
    static constexpr const char* kName = "spa";
    std::uint8_t level = 0;
    // Starts at -1, which no open period can equal, so a new account can bathe at once.
    int lastBath = -1;  // the period of the last bath
};

void describe(Archive& archive, Spa& spa) {
    archive("level", spa.level)("lastBath", spa.lastBath);
}

Spa& spaOf(Context& context) {
    return context.account.features.get<Spa>();
}

// A number for the hour in which the spring is open now, or -1 while it is closed.
int openPeriod(const Context& context) {
    const int hour = wallclock::localTime(context.now).tm_hour;
    if (hour != kNoonHour && hour != kEveningHour) return -1;
    // Two numbers a day, which never meet: day 100 has 200 at noon and 201 in the evening, and day
    // 101 begins with 202.
    return dayOf(context.now) * 2 + (hour == kEveningHour ? 1 : 0);
}

bool bathedNow(Context& context) {
    const int period = openPeriod(context);
    // The first test matters while the spring is closed: the period is then -1, which would equal
    // the lastBath of an account that has never bathed.
    return period >= 0 && spaOf(context).lastBath == period;
}

BathResult bathe(Context& context) {
    const int period = openPeriod(context);
    if (period < 0) return kClosed;
    Spa& spa = spaOf(context);
    if (spa.lastBath == period) return kBathedBefore;
    // Stored as the period, not the time, so the noon bath does not block the evening one.
    spa.lastBath = period;
    // 30 at level 0 and 50 at level 2.
    grantStamina(context.account, kStaminaPerBath + kStaminaPerLevel * spa.level, context.now);
    countTask(context, Task::Bathe);
    return kBathed;
}

UpgradeResult upgrade(Context& context) {
    Spa& spa = spaOf(context);
    // Also guards the index in the next line.
    if (spa.level >= std::size(kUpgrades)) return kHighestLevel;
    const Upgrade& next = kUpgrades[spa.level];
    if (context.account.vipLevel < next.vipLevel) return next.belowVipLevel;
    // Paid only when nothing else stands in the way, and the level rises only after that.
    if (!payCrystals(context.account, priceOf(next.price))) return kNoCrystals;
    ++spa.level;
    return kUpgraded;
}

void onState(Context& context, Packet&) {
    const bool open = openPeriod(context) >= 0;
    context.reply().writeU8(bathedNow(context)).writeU8(spaOf(context).level).writeU8(open);
}

void onBathe(Context& context, Packet&) {
    // Brings the stamina up to date first, so the difference between the two numbers in the reply
    // is due to the bath alone. If the bath is refused, they are equal.
    regainStamina(context.account, context.now);
    const std::uint32_t before = context.account.stamina;
    const BathResult result = bathe(context);
    context.reply() << result << context.account.stamina << before;
}

void onUpgrade(Context& context, Packet&) {
    const UpgradeResult result = upgrade(context);
    // Level and crystals go out on a refusal too, unchanged.
    context.reply() << result << spaOf(context).level << context.account.crystals;
}

void onClock(Context& context, Packet&) {
    const std::tm time = wallclock::localTime(context.now);
    // The year is counted from 1900 and the month from 0 in std::tm, so both are shifted to
    // calendar numbers.
    context.reply()
        .writeU32(time.tm_year + 1900)
        .writeU32(time.tm_mon + 1)
        .writeU32(time.tm_mday)
        .writeU32(time.tm_hour)
        .writeU32(time.tm_min)
        .writeU32(time.tm_sec);
}

const Handlers kHandlers{
    {msg::SpaState, onState},
    {msg::SpaBathe, onBathe},
    {msg::SpaUpgrade, onUpgrade},
    {msg::ServerClock, onClock},
};

}  // namespace
}  // namespace kavo::server
