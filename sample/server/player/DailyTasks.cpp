/*
 * Keeps one daily count for each task in a feature state of the account; countTask adds to it and
 * taskProgress reads it for the current day.
 */
#include "server/player/DailyTasks.h"

#include "server/Account.h"
#include "server/Context.h"

namespace kavo::server {
namespace {

struct TaskCounts {
    static constexpr const char* kName = "dailyTasks";
    std::map<Task, DailyCount> counts;
};

void describe(Archive& archive, TaskCounts& state) {
    archive("counts", state.counts);
}

}  // namespace

void countTask(Context& context, Task task, std::uint32_t times) {
    // The index creates an empty count the first time a task is met.
    context.account.features.get<TaskCounts>().counts[task].add(context.now, times);
}

std::uint32_t taskProgress(Context& context, Task task) {
    return context.account.features.get<TaskCounts>().counts[task].today(context.now);
}

}  // namespace kavo::server
