// The points of today's tasks, and whether they have earned a reward that is still to be claimed.
#pragma once

#include <array>
#include <cstdint>

#include "shop/DailyTask.h"

namespace kavo {

// The points that each of the three boxes needs.
inline constexpr std::array<std::int64_t, 3> kDailyBoxPoints{30, 60, 100};

// By the daily-task table and `daily.progress`.
std::uint32_t taskProgress(const DailyTasks& daily, std::uint32_t taskId);
std::int64_t dailyPoints(const DailyTasks& daily);
std::int64_t mostDailyPoints();
// Whether the lobby marks the daily tasks.
bool canOpenDailyBox(const DailyTasks& daily);

// By the tasks and rewards that the server describes whole.
bool canClaimListedReward(const DailyTasks& daily);

}  // namespace kavo
