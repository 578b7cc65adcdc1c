// The daily tasks and their boxes.
#include "server/player/DailyTasks.h"

#include <limits>

#include "core/data/tables/GameTables.h"
#include "server/Account.h"
#include "server/Handlers.h"
#include "server/battle/BattleRules.h"
#include "server/player/Rewards.h"
#include "world/MapIdKind.h"

namespace kavo::server {
namespace {

// Reports progress on the daily tasks, opens the reward boxes that their points unlock, and counts
// battles won towards the tasks. The points are not stored: pointsOf adds them up from the task
// table whenever a box is asked for. Which boxes are open is kept in the account's features, as
// bits in a DailyCount read and written with the current time.
enum Result : std::uint8_t { kDone = 0, kNoSuchBox = 1, kTooFewPoints = 2, kOpenedBefore = 3 };

struct Box {
    std::int32_t points;
    std::string_view rewards;
};

constexpr Box kBoxes[]{{30, "0,30000,1;4,20,1"}, {60, "0,60000,1;1,30,1"}, {100, "1,100,1;6,61001,1"}};

struct BoxState {
    static constexpr const char* kName = "dailyBoxes";
    // Bit n belongs to kBoxes[n], so boxes 0 and 2 opened give 1 + 4 = 5. Reordering kBoxes would
    // change what bits already set mean.
    DailyCount opened;  // a bit for each box
};

void describe(Archive& archive, BoxState& state) {
    archive("opened", state.opened);
}

std::int32_t pointsOf(Context& context) {
    std::int32_t points = 0;
    for (const dailyTask& task : context.tables.dailyTasks) {
        // A task pays its points in full once its target is met, and nothing before that.
        if (taskProgress(context, Task{task.id}) >= task.target) points += task.points;
    }
    return points;
}

void onProgress(Context& context, Packet&) {
    Packet& reply = context.reply() << kDone << context.account.features.get<BoxState>().opened.today(context.now);
    reply.writeList<std::uint32_t>(context.tables.dailyTasks, [&context](Packet& packet, const dailyTask& task) {
        packet << task.id << taskProgress(context, Task{task.id});
    });
}

Result openBox(Context& context, std::uint32_t box) {
    DailyCount& opened = context.account.features.get<BoxState>().opened;
    // The array read and the shift below both rely on this check, so it has to come first.
    if (box >= std::size(kBoxes)) return kNoSuchBox;
    if (pointsOf(context) < kBoxes[box].points) return kTooFewPoints;
    if (opened.today(context.now) >> box & 1) return kOpenedBefore;
    // The bit is known to be clear here, so adding its value sets it: opening box 2 after box 0
    // turns 1 into 5.
    opened.add(context.now, 1U << box);
    grantAndPush(context, stringToMailType(kBoxes[box].rewards));
    return kDone;
}

void onOpenBox(Context& context, Packet& request) {
    const Result result = openBox(context, request.readU32());
    context.reply() << result;
}

// A win on a map of any kind not listed here counts towards no task.
void countWin(Context& context, std::uint32_t mapId, Spoils&) {
    switch (GetMapIdKind(mapId)) {
        case MapIdKind::Story: countTask(context, Task::StoryBattle); break;
        case MapIdKind::Activity: countTask(context, Task::ActivityDungeon); break;
        case MapIdKind::Tower: countTask(context, Task::Tower); break;
        case MapIdKind::Cooperation: countTask(context, Task::Cooperation); break;
        case MapIdKind::Elite: countTask(context, Task::Elite); break;
        default: break;
    }
}

const BattleRules kRules{kFirstStoryMap, std::numeric_limits<std::uint32_t>::max(), nullptr, countWin};
const Handlers kHandlers{{msg::DailyProgress, onProgress}, {msg::OpenDailyBox, onOpenBox}};

}  // namespace
}  // namespace kavo::server
