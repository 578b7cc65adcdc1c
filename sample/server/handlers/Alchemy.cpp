// Alchemy: crystals into gold, a few times a day.
#include "core/data/tables/FindRow.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/DailyTasks.h"
#include "server/player/Money.h"
#include "server/player/Pushes.h"

namespace kavo::server {
namespace {

// Trades crystals for gold in six tiers, a limited number of times a day. onAlchemyState reports
// the uses left and the price list; onAlchemy checks tier, grade, VIP level and remaining uses,
// takes the crystals, and only then pays the gold and counts the use. Both handlers take the limit
// from usesPerDay and the count from the account's AlchemyState.
enum Result : std::uint8_t { kDone = 0, kRefused = 1 };

struct Tier {
    std::uint8_t number;
    std::uint8_t vipLevel;
    std::uint32_t crystals;
    std::uint32_t gold;
};

constexpr Tier kTiers[] = {{1, 0, 10, 20'000},   {2, 3, 30, 80'000},    {3, 5, 60, 180'000},
                           {4, 8, 120, 400'000}, {5, 10, 240, 900'000}, {6, 12, 500, 2'000'000}};
// Indexed by the grade in the request: grade 1 pays 150 percent.
constexpr std::uint32_t kPercentByGrade[] = {100, 150, 200};
// Each VIP level adds one.
constexpr std::uint32_t kUsesPerDay = 5;

struct AlchemyState {
    static constexpr const char* kName = "alchemy";
    DailyCount uses;
};

void describe(Archive& archive, AlchemyState& state) {
    archive("uses", state.uses);
}

std::uint32_t usesPerDay(const Account& account) {
    return kUsesPerDay + account.vipLevel;
}

std::uint32_t usesLeft(Context& context) {
    const std::uint32_t used = context.account.features.get<AlchemyState>().uses.today(context.now);
    // The smaller value is subtracted so that the unsigned result stops at 0 instead of wrapping.
    return usesPerDay(context.account) - std::min(used, usesPerDay(context.account));
}

void onAlchemyState(Context& context, Packet&) {
    Packet& reply = context.reply() << usesLeft(context) << usesPerDay(context.account);
    // Tiers go out without their numbers, so their order in kTiers is part of the message.
    for (const Tier& tier : kTiers) reply << tier.gold << tier.crystals;
}

void onAlchemy(Context& context, Packet& request) {
    Account& account = context.account;
    const Tier* tier = findRow(kTiers, &Tier::number, request.readU8());
    const std::uint8_t grade = request.readU8();
    // The tier is null for an unknown number and must be tested before its VIP level is read.
    const bool allowed =
        tier && grade < std::size(kPercentByGrade) && account.vipLevel >= tier->vipLevel && usesLeft(context) > 0;
    // Payment comes last, so a request that fails another check costs nothing.
    if (!allowed || !payCrystals(account, tier->crystals)) {
        context.reply() << kRefused;
        return;
    }

    // Dividing first is exact because each tier's gold is a multiple of 100: tier 2 at grade 1
    // gives 80,000 / 100 * 150 = 120,000.
    const std::uint32_t gold = tier->gold / 100 * kPercentByGrade[grade];
    earn(account.gold, gold);
    account.features.get<AlchemyState>().uses.add(context.now);
    countTask(context, Task::Alchemy);
    context.reply() << kDone << gold << tier->crystals << grade;
    pushMoney(context);
}

const Handlers kHandlers{{msg::AlchemyState, onAlchemyState}, {msg::Alchemy, onAlchemy}};

}  // namespace
}  // namespace kavo::server
