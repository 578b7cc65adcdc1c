// The gold mine: a run takes ten minutes, and yields more with the mine's level and the player's.
#include <algorithm>

#include "server/Account.h"
#include "server/Handlers.h"
#include "server/player/DailyTasks.h"
#include "server/player/Money.h"

namespace kavo::server {
namespace {

// Runs the mine through three states, all told by endsAt: 0 is idle, a time ahead is digging, and
// a time past is gold waiting to be collected. A run has to be collected before the next can
// start, and the mine cannot be upgraded while it digs. The handlers call start, collect or
// upgrade, and then reply with the result and the state it left.
enum Result : std::uint8_t {
    kDone,
    kStillDigging,
    kNotCollected,
    kNothingToCollect,
    kHighestLevel,
    kNoCrystals,
    kNeedsVip5,
    kNeedsVip8
};

constexpr std::uint32_t kRunSeconds = 600;
constexpr std::uint32_t kGoldPerLevel = 500;

// The row at position n lifts the mine from level n to n + 1, and belowVipLevel is the answer to a
// player whose VIP level is too low for it.
struct Upgrade {
    PriceType price;
    std::uint8_t vipLevel;
    Result belowVipLevel;
};

constexpr Upgrade kUpgrades[] = {{PriceType::MineFirstUpgrade, 5, kNeedsVip5},
                                 {PriceType::MineSecondUpgrade, 8, kNeedsVip8}};

struct Mine {
    static constexpr const char* kName = "mine";
    std::uint8_t level = 0;
    std::int64_t endsAt = 0;  // 0 once the run's gold has been collected
};

void describe(Archive& archive, Mine& mine) {
    archive("level", mine.level)("endsAt", mine.endsAt);
}

Mine& mineOf(Context& context) {
    return context.account.features.get<Mine>();
}

// Gives 0 both for an idle mine and for a finished run, so callers that must tell them apart look
// at endsAt as well.
std::int64_t secondsLeft(Context& context) {
    return std::max<std::int64_t>(mineOf(context).endsAt - context.now, 0);
}

Result start(Context& context) {
    Mine& mine = mineOf(context);
    if (secondsLeft(context) > 0) return kStillDigging;
    // Starting over a finished run would overwrite endsAt and lose its gold.
    if (mine.endsAt != 0) return kNotCollected;
    mine.endsAt = context.now + kRunSeconds;
    return kDone;
}

Result collect(Context& context) {
    Mine& mine = mineOf(context);
    if (secondsLeft(context) > 0) return kStillDigging;
    if (mine.endsAt == 0) return kNothingToCollect;
    mine.endsAt = 0;
    countTask(context, Task::Mine);
    // A player of level 30 with a mine of level 1 earns 500 * 30 * 2 = 30000. The first factor is
    // widened to 64 bits so that the product is too. The mine's level counts as of now, so an
    // upgrade between the end of the run and its collection raises the yield.
    earn(context.account.gold, std::uint64_t{kGoldPerLevel} * context.account.level() * (mine.level + 1));
    return kDone;
}

Result upgrade(Context& context) {
    Mine& mine = mineOf(context);
    // The highest level is the number of rows, so this test also keeps the index below inside the
    // table.
    if (mine.level >= std::size(kUpgrades)) return kHighestLevel;
    if (secondsLeft(context) > 0) return kStillDigging;
    const Upgrade& next = kUpgrades[mine.level];
    if (context.account.vipLevel < next.vipLevel) return next.belowVipLevel;
    // Paying comes last, so a refused upgrade costs nothing.
    if (!payCrystals(context.account, priceOf(next.price))) return kNoCrystals;
    ++mine.level;
    return kDone;
}

void onState(Context& context, Packet&) {
    const Mine& mine = mineOf(context);
    context.reply().writeU8(mine.level).writeU8(mine.endsAt == 0).writeU32(secondsLeft(context));
}

void onStart(Context& context, Packet&) {
    const Result result = start(context);
    // The time is read after the attempt: 600 for a new run, what remains of one still digging, or
    // 0 for one not collected.
    context.reply().writeU8(result).writeU32(secondsLeft(context));
}

void onCollect(Context& context, Packet&) {
    const Result result = collect(context);
    context.reply() << result << context.account.gold;
}

void onUpgrade(Context& context, Packet&) {
    const Result result = upgrade(context);
    context.reply() << result << mineOf(context).level << context.account.crystals;
}

const Handlers kHandlers{
    {msg::MiningState, onState},
    {msg::MiningStart, onStart},
    {msg::MiningCollect, onCollect},
    {msg::MiningUpgrade, onUpgrade},
};

}  // namespace
}  // namespace kavo::server
