/*
 * Adds up the points of finished tasks and compares them with what the rewards need. Two sets of
 * data are kept apart: the daily-task table with `daily.progress`, and the tasks and rewards that
 * the server sends whole.
 */
#include "shop/DailyRules.h"

#include <algorithm>

#include "core/data/tables/FindRow.h"
#include "core/data/tables/RewardTables.h"

namespace kavo {

std::uint32_t taskProgress(const DailyTasks& daily, std::uint32_t taskId) {
    // A task without an entry counts as not begun, with progress 0.
    const DailyTask* task = findRow(daily.progress, &DailyTask::id, taskId);
    return task ? task->progress : 0;
}

std::int64_t dailyPoints(const DailyTasks& daily) {
    std::int64_t points = 0;
    for (const dailyTask& row : g_dailytaskinfo) {
        if (taskProgress(daily, row.id) >= row.target) points += row.points;
    }
    return points;
}

std::int64_t mostDailyPoints() {
    std::int64_t points = 0;
    for (const dailyTask& row : g_dailytaskinfo) points += row.points;
    return points;
}

// The badge reads the progress in the table's order, and counts only what goes beyond a target or a box's points.
bool canOpenDailyBox(const DailyTasks& daily) {
    // Rows are paired by position, not by id, so the shorter list sets the limit.
    const std::size_t rows = std::min(daily.progress.size(), g_dailytaskinfo.size());
    std::int64_t points = 0;
    for (std::size_t row = 0; row < rows; ++row) {
        if (daily.progress[row].progress > g_dailytaskinfo[row].target) points += g_dailytaskinfo[row].points;
    }
    for (std::size_t box = 0; box < kDailyBoxPoints.size(); ++box) {
        // With 70 points and only bit 0 set, box 0 is claimed, but 70 exceeds 60 and bit 1 is
        // clear, so the answer is true.
        if (points > kDailyBoxPoints[box] && (daily.claimedBoxes >> box & 1) == 0) return true;
    }
    return false;
}

bool canClaimListedReward(const DailyTasks& daily) {
    constexpr std::size_t kRewardsShown = 4;
    std::uint64_t points = 0;
    for (const DailyStruct& task : daily.tasks) {
        if (task.progress >= task.target) points += task.points;
    }
    // Looks at the first four rewards at most; a later one never counts. The smaller of the two
    // sizes keeps the end inside a shorter list.
    return std::any_of(daily.rewards.begin(), daily.rewards.begin() + std::min(daily.rewards.size(), kRewardsShown),
                       [points](const DailyReward& reward) { return reward.threshold <= points && !reward.claimed; });
}

}  // namespace kavo
